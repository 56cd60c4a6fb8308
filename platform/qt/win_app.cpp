#include "platform/window/win_app.h"
#include "platform/core/message_box.h"
#include "platform/window/cwnd.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/help_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/start_without_display.h"
#include "platform/window/resource_module.h"
#include "platform/window/window_system_start.h"
#include "platform/qt/window_handle.h"

#include <QApplication>

#include <memory>

namespace {

constexpr UINT HELP_CONTEXT = 0x0001;

} // namespace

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
    if (!WinHelpA(owner, m_strHelpFilePath.c_str(), HELP_CONTEXT, 0))
        ShowHelpFailure(owner);
}

int RunInWindowSystem(int argc, char** argv, const std::function<int(MessageBoxService& boxes)>& application)
{
    // Qt acts on options among its arguments (-reverse, -style, -platform
    // and more). The program uses none of its arguments, so Qt gets the
    // program's name alone and follows only the environment
    // (QT_QPA_PLATFORM and the like). Both outlive the QApplication.
    char fallbackName[] = "quintaro";
    int qtArgc = 1;
    char* qtArgv[] = { argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr };
    std::unique_ptr<QApplication> qtApplication;
    if (!QCoreApplication::instance()) {
        if (std::optional<int> status = AnswerBeforeWindowSystem(argc, argv))
            return *status;
        qtApplication = std::make_unique<QApplication>(qtArgc, qtArgv);
    }

    QtMessageBoxService boxes;
    return application(boxes);
}
