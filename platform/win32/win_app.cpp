#include <windows.h>
#include <commctrl.h>

#include "platform/window/win_app.h"
#include "platform/core/message_box.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/window_registry.h"
#include "platform/window/cwnd.h"
#include "platform/window/resource_module.h"

namespace {

// Help topics of dialogs are numbered from here, by template id.
constexpr DWORD kDialogTopicBase = 0x20000;

} // namespace

int CWinApp::Run()
{
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return ExitInstance();
}

// The system's help engine, asked for the topic of the active dialog.
void CWinApp::OnHelp()
{
    HWND active = ::GetActiveWindow();
    HWND owner = active ? active : (m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
    DWORD topic = kDialogTopicBase + window_registry::HelpTopic(owner);
    if (!::WinHelpA(owner, m_strHelpFilePath.c_str(), HELP_CONTEXT, topic))
        ShowHelpFailure(owner);
}

int AfxWinMain(int argc, char** argv, const ResourceModule& resources)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // The manifest asks for version 6 of the common controls: the dialogs'
    // buttons, edits and statics are then drawn in the system's theme.
    INITCOMMONCONTROLSEX controls { sizeof(controls), ICC_STANDARD_CLASSES };
    ::InitCommonControlsEx(&controls);
    Win32MessageBoxService boxes;
    ScopedMessageBoxService installedBoxes(&boxes);
    ScopedResourceModule installedResources(&resources);
    return RunApplication(*app, argc, argv);
}
