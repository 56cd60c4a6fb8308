// CWinApp: the application object and the start-up that drives it.
#pragma once

#include "platform/core/cstring.h"
#include "platform/window/cmd_target.h"

#include "window_system_names.h"

#include <vector>

class CWnd;
class ResourceModule;

class CWinApp : public CCmdTarget {
public:
    // There is one application object; constructing it makes it the one
    // AfxGetApp returns. No name gives the executable's name as title.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // Runs the message loop until the program quits, then ExitInstance.
    virtual int Run();
    // Returns the program's exit status.
    virtual int ExitInstance();

    // The default help handler.
    void OnHelp();

    // The three-dimensional look of dialog controls: the window system
    // draws it itself.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The window that owns windows created without an owner of their own.
    CWnd* m_pMainWnd = nullptr;

    // Set by the start-up: the title of the layer's own boxes, the help
    // file named like the executable, and the arguments, which are kept
    // and read by nobody.
    CString m_strAppName;
    CString m_strHelpFilePath;
    std::vector<CString> m_arguments;

    // The first step of the start-up.
    void InitializeApplication(int argc, char** argv);

private:
    const char* m_requestedName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The start-up: prepares the window system (on Linux, a Qt application,
// unless one exists, with none of the arguments, which the application
// object keeps instead); installs the message boxes and `resources`,
// then initialises the application
// object, calls InitApplication and InitInstance, and ExitInstance when
// InitInstance returns FALSE. Returns the exit status.
int AfxWinMain(int argc, char** argv, const ResourceModule& resources);

// The start-up's steps once the window system is ready: initialises the
// application object, then InitApplication and InitInstance, and runs the
// message loop or ExitInstance. Returns the exit status.
int RunApplication(CWinApp& app, int argc, char** argv);

// What the default help handler shows, owned by `owner`, when the help
// engine cannot be started.
void ShowHelpFailure(HWND owner);
