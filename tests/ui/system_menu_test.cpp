// The system menu the layer keeps: its standard items, what a program
// appends, and the popup that Alt+Space, Shift+F10 or the Menu key on a
// button, and a right-click on the background open, whose commands arrive
// as WM_SYSCOMMAND.
#include "platform/window/cmenu.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Separators become "-", so expected lists can show where they fall.
QStringList TextsOf(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

// Opens the popup with `open`, keeps its items and chooses `choice`.
QStringList ChooseFromPopup(const std::function<void()>& open, const QString& choice)
{
    // The watcher is set up before open runs, so it sees the menu appear. The choice is made by
    // making the item active and pressing Return. If no item matches, the menu is closed without
    // choosing.
    QStringList seen;
    WhenShown popup([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; },
        [&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            seen = TextsOf(menu);
            for (QAction* action : menu->actions())
                if (action->text() == choice) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
    open();
    // Stays empty if no menu appeared while open ran.
    return seen;
}

// The command id of the appended item. Choosing it logs "syscommand 64".
constexpr UINT kAppendedCommand = 0x0040;

bool Logged(const TestDialog& dialog, const std::string& entry)
{
    return std::find(dialog.log.begin(), dialog.log.end(), entry) != dialog.log.end();
}

TEST(SystemMenu, AltSpaceShowsTheStandardItemsAndTheAppendedOnes)
{
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        // Items appended to the menu GetSystemMenu(FALSE) returns appear in the popup after the
        // standard ones.
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kAppendedCommand, "&Appended");

        ControlWidget(dialog, kFirstEdit)->setFocus();
        QStringList seen = ChooseFromPopup([&] { QTest::keyClick(ControlWidget(dialog, kFirstEdit), Qt::Key_Space, Qt::AltModifier); }, "&Appended");
        // The standard part has three items, Move, a separator and Close, and the two appended
        // items follow.
        EXPECT_EQ(seen, (QStringList { "&Move", "-", "&Close", "-", "&Appended" }));
        EXPECT_TRUE(Logged(dialog, "syscommand " + std::to_string(kAppendedCommand)));
    });
}

// Window managers keep Alt+Space for their own menu; Shift+F10 and the
// Menu key open ours from a button or a radio button.
TEST(SystemMenu, ShiftF10AndTheMenuKeyOpenItFromButtonsButNotFromAnEdit)
{
    // opens says whether the key should bring up the popup on that control.
    struct Case {
        int control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        { IDOK, Qt::Key_F10, Qt::ShiftModifier, true },
        { kRadioA, Qt::Key_F10, Qt::ShiftModifier, true },
        { IDCANCEL, Qt::Key_Menu, Qt::NoModifier, true },
        { kRadioB, Qt::Key_Menu, Qt::NoModifier, true },
        { kFirstEdit, Qt::Key_F10, Qt::ShiftModifier, false },
        { kFirstEdit, Qt::Key_Menu, Qt::NoModifier, false },
    };
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, kAppendedCommand, "&Appended");
        for (const Case& c : cases) {
            // Each case starts with an empty log, so Logged sees only this case's entries.
            dialog.log.clear();
            ControlWidget(dialog, c.control)->setFocus();
            QStringList seen = ChooseFromPopup([&] {
                QTest::keyClick(ControlWidget(dialog, c.control), c.key, c.modifiers);
                // The wait gives a popup time to appear, so that a case where none should open is
                // not passed just because the popup came late.
                QTest::qWait(50);
            }, "&Appended");
            // Control id and key code label each failure, since all cases share one loop.
            std::string name = std::to_string(c.control) + " key " + std::to_string(c.key);
            EXPECT_EQ(seen.contains("&Appended"), c.opens) << name;
            EXPECT_EQ(Logged(dialog, "syscommand " + std::to_string(kAppendedCommand)), c.opens) << name;
            // Choosing the appended command must not end the dialog.
            EXPECT_TRUE(WidgetOf(dialog)->isVisible()) << name;
        }
    });
}

TEST(SystemMenu, RevertGoesBackToTheStandardMenu)
{
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, kAppendedCommand, "x");
        // Reverting returns nullptr, and the menu goes back to its three standard items.
        EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(dialog.GetSystemMenu(FALSE)->GetMenuItemCount(), 3);
    });
}

TEST(SystemMenu, ARightClickOnTheBackgroundOpensItAndCloseEndsTheDialog)
{
    LayerResources resources;
    TestDialog dialog;
    int result = RunDialog(dialog, [&] {
        QWidget* window = WidgetOf(dialog);
        // On a button: no menu.
        bool shown = false;
        {
            WhenShown popup([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; }, [&](QWidget* w) { shown = true; w->close(); });
            QWidget* button = ControlWidget(dialog, IDOK);
            // A mouse context-menu event at (2,2) on the OK button, with the matching global
            // position.
            QContextMenuEvent onButton(QContextMenuEvent::Mouse, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(button, &onButton);
            QTest::qWait(50);
        }
        EXPECT_FALSE(shown);

        // A point 2 px in from the top-right corner, used as empty background without a control
        // under it.
        QPoint empty(window->width() - 2, 2);
        ChooseFromPopup([&] {
            QContextMenuEvent onBackground(QContextMenuEvent::Mouse, empty, window->mapToGlobal(empty));
            QApplication::sendEvent(window, &onBackground);
        }, "&Close");
        EXPECT_TRUE(Logged(dialog, "syscommand " + std::to_string(SC_CLOSE)));
    });
    // Closing through the system menu ends the dialog with IDCANCEL.
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
