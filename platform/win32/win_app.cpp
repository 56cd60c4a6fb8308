#include <windows.h>

#include "platform/window/win_app.h"
#include "platform/core/application_title.h"
#include "platform/core/executable_path.h"
#include "platform/core/message_box.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/window_registry.h"
#include "platform/window/cwnd.h"
#include "platform/window/resource_module.h"

namespace {

constexpr const char* kHelpFailedText = "Failed to launch help.";
// Help topics of dialogs are numbered from here, by template id.
constexpr DWORD kDialogTopicBase = 0x20000;

// The executable's path with its extension, if it has one, replaced.
CString HelpFileFor(const CString& executable)
{
    auto separator = executable.find_last_of("\\/");
    auto dot = executable.find_last_of('.');
    bool hasExtension = dot != CString::npos && (separator == CString::npos || dot > separator + 1);
    return (hasExtension ? executable.substr(0, dot) : executable) + ".HLP";
}

} // namespace

void CWinApp::InitializeApplication(int argc, char** argv)
{
    m_arguments.assign(argv, argv + argc);
    m_strAppName = m_requestedName ? CString(m_requestedName) : GetApplicationTitle();
    m_strHelpFilePath = HelpFileFor(ExecutablePath());
}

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
    if (!::WinHelpA(owner, m_strHelpFilePath.c_str(), HELP_CONTEXT, topic)) {
        CString caption = m_strAppName.empty() ? GetApplicationTitle() : m_strAppName;
        ShowOwnedMessage(owner, kHelpFailedText, caption, MB_ICONEXCLAMATION | MB_OK);
    }
}

int AfxWinMain(int argc, char** argv, const ResourceModule& resources)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    Win32MessageBoxService boxes;
    ScopedMessageBoxService installedBoxes(&boxes);
    ScopedResourceModule installedResources(&resources);
    return RunApplication(*app, argc, argv);
}
