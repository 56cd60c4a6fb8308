// Moving through a dialog from the keyboard: Tab and Shift+Tab follow the
// template's tab stops and enter a radio group at its selected button; the
// arrow keys go round a group and select the radio buttons they reach,
// with the notification a click sends.
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Selects radio button A (choice 0) or B (choice 1) through the data
// exchange, puts the focus on `start` and forgets what was logged.
void Prepare(TestDialog& dialog, int choice, int start)
{
    dialog.m_nChoice = choice;
    dialog.UpdateData(FALSE);
    ControlWidget(dialog, start)->setFocus(Qt::MouseFocusReason);
    dialog.log.clear();
}

int FocusId(const TestDialog& dialog)
{
    for (int id : { IDOK, IDCANCEL, kRadioA, kRadioB, kFirstEdit, kSecondEdit, kRadioAlone, kActionButton })
        if (ControlWidget(dialog, id) == QApplication::focusWidget())
            return id;
    return 0;
}

bool AnyClick(const TestDialog& dialog)
{
    for (const std::string& entry : dialog.log)
        if (entry.rfind("clicked", 0) == 0)
            return true;
    return false;
}

bool Checked(const TestDialog& dialog, int id) { return Control<QRadioButton>(dialog, id)->isChecked(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), key, modifiers); }

TEST(KeyboardNavigation, ArrowKeysGoRoundTheRadioGroupAndSelectAsAClickWould)
{
    struct Case {
        int choice;
        int start;
        Qt::Key key;
        int lands;
        const char* logged;
    } cases[] = {
        { 0, kRadioA, Qt::Key_Down, kRadioB, "clicked B" },
        { 0, kRadioA, Qt::Key_Right, kRadioB, "clicked B" },
        { 1, kRadioB, Qt::Key_Down, kRadioA, "clicked A" }, // round from the end
        { 1, kRadioB, Qt::Key_Up, kRadioA, "clicked A" },
        { 1, kRadioB, Qt::Key_Left, kRadioA, "clicked A" },
        { 0, kRadioA, Qt::Key_Up, kRadioB, "clicked B" }, // round from the start
    };
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        for (const Case& c : cases) {
            Prepare(dialog, c.choice, c.start);
            Press(c.key);
            std::string name = "from " + std::to_string(c.start) + " key " + std::to_string(c.key);
            EXPECT_EQ(FocusId(dialog), c.lands) << name;
            EXPECT_TRUE(Checked(dialog, c.lands)) << name;
            EXPECT_FALSE(Checked(dialog, c.start)) << name;
            EXPECT_EQ(dialog.log, std::vector<std::string> { c.logged }) << name;
            dialog.UpdateData(TRUE);
            EXPECT_EQ(dialog.m_nChoice, c.lands == kRadioA ? 0 : 1) << name;
        }
    });
}

TEST(KeyboardNavigation, ArrowKeysSkipDisabledButtonsAndLeaveOtherGroupsAndEditsAlone)
{
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        // With B disabled, A is alone: the arrows keep the focus and click nothing.
        ControlWidget(dialog, kRadioB)->setEnabled(false);
        Prepare(dialog, 0, kRadioA);
        Press(Qt::Key_Down);
        EXPECT_EQ(FocusId(dialog), kRadioA);
        EXPECT_TRUE(dialog.log.empty());
        ControlWidget(dialog, kRadioB)->setEnabled(true);

        // Push buttons of a group take the focus in turn without being pressed.
        Prepare(dialog, 0, IDOK);
        Press(Qt::Key_Right);
        EXPECT_EQ(FocusId(dialog), IDCANCEL);
        Press(Qt::Key_Right);
        EXPECT_EQ(FocusId(dialog), IDOK);
        EXPECT_TRUE(dialog.log.empty());
        EXPECT_TRUE(WidgetOf(dialog)->isVisible());

        // An edit keeps its arrow keys.
        Prepare(dialog, 0, kFirstEdit);
        Press(Qt::Key_Down);
        EXPECT_EQ(FocusId(dialog), kFirstEdit);
        EXPECT_TRUE(Checked(dialog, kRadioA));
    });
}

TEST(KeyboardNavigation, TabAndShiftTabEnterTheRadioGroupAtTheSelectedButton)
{
    struct Case {
        int choice;
        int start;
        bool forward;
        int lands;
    } cases[] = {
        { 0, IDCANCEL, true, kRadioA },
        { 1, IDCANCEL, true, kRadioB },
        { 0, kFirstEdit, false, kRadioA },
        { 1, kFirstEdit, false, kRadioB },
        // Leaving the group, from the button that is not its tab stop too.
        { 1, kRadioB, true, kFirstEdit },
        { 1, kRadioB, false, IDCANCEL },
        { 0, kRadioA, true, kFirstEdit },
        { 0, kRadioA, false, IDCANCEL },
        // A group whose radio button is not selected is entered at its tab
        // stop, which stays unselected.
        { 0, kSecondEdit, true, kRadioAlone },
        // Round from the last tab stop to the first and back.
        { 0, kActionButton, true, IDOK },
        { 0, IDOK, false, kActionButton },
    };
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        for (const Case& c : cases) {
            Prepare(dialog, c.choice, c.start);
            if (c.forward)
                Press(Qt::Key_Tab);
            else
                Press(Qt::Key_Backtab, Qt::ShiftModifier);
            std::string name = "from " + std::to_string(c.start) + (c.forward ? " Tab" : " Shift+Tab");
            EXPECT_EQ(FocusId(dialog), c.lands) << name;
            EXPECT_FALSE(AnyClick(dialog)) << name;
            EXPECT_EQ(Checked(dialog, kRadioB), c.choice == 1) << name;
            EXPECT_FALSE(Checked(dialog, kRadioAlone)) << name;
        }
    });
}

} // namespace
