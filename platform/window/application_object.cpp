// The one application object and what it does unless a program replaces
// it; the start-up and the message loop are the window system's.
#include "platform/window/win_app.h"
#include "platform/core/application_title.h"
#include "platform/core/executable_path.h"
#include "platform/core/message_box.h"

namespace {

CWinApp* g_app = nullptr;

constexpr const char* kHelpFailedText = "Failed to launch help.";

// The executable's path with its extension, if it has one, replaced.
CString HelpFileFor(const CString& executable)
{
    auto separator = executable.find_last_of("\\/");
    auto dot = executable.find_last_of('.');
    bool hasExtension = dot != CString::npos && (separator == CString::npos || dot > separator + 1);
    return (hasExtension ? executable.substr(0, dot) : executable) + ".HLP";
}

} // namespace

CWinApp::CWinApp(const char* appName)
    : m_requestedName(appName)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

void CWinApp::InitializeApplication(int argc, char** argv)
{
    m_arguments.assign(argv, argv + argc);
    m_strAppName = m_requestedName ? CString(m_requestedName) : GetApplicationTitle();
    m_strHelpFilePath = HelpFileFor(ExecutablePath());
}

void ShowHelpFailure(HWND owner)
{
    CWinApp* app = AfxGetApp();
    CString caption = app && !app->m_strAppName.empty() ? app->m_strAppName : GetApplicationTitle();
    ShowOwnedMessage(owner, kHelpFailedText, caption, MB_ICONEXCLAMATION | MB_OK);
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

int RunApplication(CWinApp& app, int argc, char** argv)
{
    app.InitializeApplication(argc, argv);
    if (!app.InitApplication())
        return -1;
    return app.InitInstance() ? app.Run() : app.ExitInstance();
}
