/*
 * Holds the test dialog's template, message map and handlers, and the two helpers every dialog
 * test starts from. LayerResources adds the template under kTestDialogId to a resource module it
 * installs for its own lifetime, so it has to be created before any TestDialog in the same test
 * and outlive it. RunDialog starts DoModal and queues the test's steps so they run inside that
 * modal loop once the window is active, and then calls EndDialog(-2).
 */
#include "tests/ui/layer_test_dialog.h"
#include "platform/core/message_box.h"
#include "platform/window/data_exchange.h"
#include "platform/window/window_styles.h"
#include "tests/ui/modal_helpers.h"

#include <QTest>

#include <gtest/gtest.h>

// Every entry here only logs, so the tests can compare the log with the notifications they expect:
// focus changes on both edits, and clicks on the action button and on A and B, but none for
// kRadioAlone.
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_EN_SETFOCUS(kFirstEdit, &TestDialog::OnFirstSetFocus)
    ON_EN_KILLFOCUS(kFirstEdit, &TestDialog::OnFirstKillFocus)
    ON_EN_SETFOCUS(kSecondEdit, &TestDialog::OnSecondSetFocus)
    ON_EN_KILLFOCUS(kSecondEdit, &TestDialog::OnSecondKillFocus)
    ON_BN_CLICKED(kActionButton, &TestDialog::OnAction)
    ON_BN_CLICKED(kRadioA, &TestDialog::OnRadioA)
    ON_BN_CLICKED(kRadioB, &TestDialog::OnRadioB)
END_MESSAGE_MAP()

DialogTemplate TestDialogTemplate()
{
    using C = ControlClass;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // A's WS_GROUP starts a group that the label and B join, because neither has WS_GROUP;
    // kFirstEdit's WS_GROUP closes it, and kRadioAlone starts a group of its own.
    return {
        "Layer test", "MS Sans Serif", 8, 0, 0, 200, 120, 0x90c800c0, 0,
        {
            { IDOK, C::Button, "&Go", 10, 100, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDCANCEL, C::Button, "&Exit", 70, 100, 50, 14, kChild | WS_TABSTOP },
            { kRadioA, C::Button, "A", 10, 10, 60, 10, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP },
            { kGroupLabel, C::Static, "inside the group", 10, 22, 60, 10, kChild },
            { kRadioB, C::Button, "B", 10, 34, 60, 10, kChild | BS_AUTORADIOBUTTON },
            { kFirstEdit, C::Edit, "", 10, 50, 100, 14, kChild | WS_BORDER | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL },
            { kSecondEdit, C::Edit, "", 10, 70, 100, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL },
            { kRadioAlone, C::Button, "alone", 120, 10, 60, 10, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP },
            { kActionButton, C::Button, "Action", 130, 100, 50, 14, kChild | WS_TABSTOP },
        },
    };
}

void TestDialog::DoDataExchange(CDataExchange* dx)
{
    // m_nChoice is the index of the selected button in the group that starts at kRadioA: 0 is A
    // and 1 is B, which the keyboard tests check after each arrow key.
    DDX_Radio(dx, kRadioA, m_nChoice);
    DDX_Text(dx, kFirstEdit, m_strFirst);
    DDX_Text(dx, kSecondEdit, m_strSecond);
}

void TestDialog::OnSysCommand(UINT id, LPARAM lParam)
{
    log.push_back("syscommand " + std::to_string(id));
    // Logs first, then passes the command on, so the base class still handles it.
    CDialog::OnSysCommand(id, lParam);
}

void TestDialog::OnAction()
{
    log.push_back("action");
    // action is optional; when a test leaves it empty, a click is only logged.
    if (action)
        action();
}

// resources is declared before m_installed, so it exists when its address is installed; the
// template is added once the module is in place.
LayerResources::LayerResources()
    : m_installed(&resources)
{
    resources.SetDialog(kTestDialogId, TestDialogTemplate());
}

int RunDialog(CDialog& dialog, const std::function<void()>& steps)
{
    // Fails the test and closes open windows if DoModal has not returned after the watchdog's
    // delay.
    Watchdog watchdog;
    int result = 0;
    RunInsideModalLoop([&] { result = dialog.DoModal(); },
        [&] {
            QWidget* window = WidgetOf(dialog);
            // Without a window the steps are skipped and the dialog is not ended here, so the
            // watchdog ends it.
            if (!window)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            steps();
            // -2 is neither IDOK (1) nor IDCANCEL (2), so a result of -2 means the helper ended
            // the dialog, not one of its buttons.
            dialog.EndDialog(-2);
        });
    return result;
}
