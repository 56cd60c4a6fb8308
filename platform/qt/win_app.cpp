#include "platform/window/win_app.h"
#include "platform/core/application_title.h"
#include "platform/core/message_box.h"
#include "platform/window/cwnd.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/help_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/window/resource_module.h"
#include "platform/qt/window_handle.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace {

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr const char* kHelpFailedText = "Failed to launch help.";

// The executable's path with its extension, if it has one, replaced.
CString HelpFileFor(const QString& executable)
{
    QFileInfo info(executable);
    QString base = info.suffix().isEmpty() ? info.filePath() : info.path() + '/' + info.completeBaseName();
    return (base + ".HLP").toLocal8Bit().toStdString();
}

} // namespace

void CWinApp::InitializeApplication(int argc, char** argv)
{
    m_arguments.assign(argv, argv + argc);
    m_strAppName = m_requestedName ? CString(m_requestedName) : GetApplicationTitle();
    m_strHelpFilePath = HelpFileFor(QCoreApplication::applicationFilePath());
}

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

BOOL WinHelpA(HWND window, const char*, UINT, DWORD)
{
    const ResourceModule* module = GetResourceModule();
    const HelpResource* help = module ? module->FindHelp() : nullptr;
    if (!help)
        return FALSE;
    ShowHelpWindow(WidgetFromHandle(window), *help);
    return TRUE;
}

void CWinApp::OnHelp()
{
    // The box is owned by the dialog F1 was pressed in.
    DialogWidget* active = DialogWidget::Active();
    HWND owner = active ? active->Handle() : (m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
    if (!WinHelpA(owner, m_strHelpFilePath.c_str(), HELP_CONTEXT, 0)) {
        CString caption = m_strAppName.empty() ? GetApplicationTitle() : m_strAppName;
        ShowOwnedMessage(owner, kHelpFailedText, caption, MB_ICONEXCLAMATION | MB_OK);
    }
}

int AfxWinMain(int argc, char** argv, const ResourceModule& resources)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // Qt acts on options among its arguments (-reverse, -style, -platform
    // and more). The program uses none of its arguments, so Qt gets the
    // program's name alone and follows only the environment
    // (QT_QPA_PLATFORM and the like). Both outlive the QApplication.
    char fallbackName[] = "quintaro";
    int qtArgc = 1;
    char* qtArgv[] = { argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr };
    std::unique_ptr<QApplication> qtApplication;
    if (!QCoreApplication::instance())
        qtApplication = std::make_unique<QApplication>(qtArgc, qtArgv);

    QtMessageBoxService boxes;
    ScopedMessageBoxService installedBoxes(&boxes);
    ScopedResourceModule installedResources(&resources);

    return RunApplication(*app, argc, argv);
}
