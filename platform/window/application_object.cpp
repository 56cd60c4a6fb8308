// The one application object and what it does unless a program replaces
// it; the start-up and the message loop are the window system's.
#include "platform/window/win_app.h"

namespace {

CWinApp* g_app = nullptr;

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
