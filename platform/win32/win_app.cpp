#include <windows.h>
#include <commctrl.h>

#include "platform/window/win_app.h"
#include "platform/core/message_box.h"
#include "platform/win32/help_window.h"
#include "platform/win32/win32_message_box.h"
#include "platform/window/cwnd.h"
#include "platform/window/resource_module.h"
#include "platform/window/window_system_start.h"

int CWinApp::Run()
{
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return ExitInstance();
}

// The program's own help window, modal over the active dialog. Windows has
// had no engine for .HLP help files since Vista: WinHelpA only tells the
// user that this kind of help is not supported, so the help file named
// like the executable is not asked for.
void CWinApp::OnHelp()
{
    HWND active = ::GetActiveWindow();
    HWND owner = active ? active : (m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
    const ResourceModule* module = GetResourceModule();
    const HelpResource* help = module ? module->FindHelp() : nullptr;
    if (!help || !ShowHelpWindow(owner, *help))
        ShowHelpFailure(owner);
}

int RunInWindowSystem(int, char**, const std::function<int(MessageBoxService& boxes)>& application)
{
    // The manifest asks for version 6 of the common controls: the dialogs'
    // buttons, edits and statics are then drawn in the system's theme.
    INITCOMMONCONTROLSEX controls { sizeof(controls), ICC_STANDARD_CLASSES };
    ::InitCommonControlsEx(&controls);
    Win32MessageBoxService boxes;
    return application(boxes);
}
