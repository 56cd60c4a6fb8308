// The dialog on a real X server with a window manager, where keys and
// clicks go through the server: boxes without owner stay above the dialog
// that stays usable under them, and the Menu key and Shift+F10 open the
// system menu once.
#include "platform/qt/qt_message_box.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The windows' stacking order as the window manager keeps it, bottom first.
std::vector<WId> StackingOrder()
{
    QProcess xprop;
    xprop.start("xprop", { "-root", "-notype", "_NET_CLIENT_LIST_STACKING" });
    xprop.waitForFinished(5000);
    std::vector<WId> order;
    QRegularExpression id("0x[0-9a-fA-F]+");
    for (const auto& match : id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())))
        order.push_back(match.captured().toULongLong(nullptr, 16));
    return order;
}

long PlaceOf(WId window)
{
    std::vector<WId> order = StackingOrder();
    auto it = std::find(order.begin(), order.end(), window);
    return it == order.end() ? -1 : it - order.begin();
}

// A real click through the X server, as a user's.
void ClickAt(QWidget* widget, QPoint position)
{
    QPoint global = widget->mapToGlobal(position);
    QProcess::execute("xdotool", { "mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1" });
}

void PressKeys(const char* keys) { QProcess::execute("xdotool", { "key", keys }); }

bool IsMenu(QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; }

TEST(SystemMenuKeys, TheMenuKeyAndShiftF10OnAButtonOpenTheSystemMenuOnce)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        // The pointer rests on the dialog's background, where a context-menu
        // event made of a key as well would open the menu again.
        QWidget* window = WidgetOf(dialog);
        QPoint background = window->mapToGlobal(QPoint(window->width() - 4, 4));
        QProcess::execute("xdotool", { "mousemove", "--sync", QString::number(background.x()), QString::number(background.y()) });
        for (const char* keys : { "Menu", "shift+F10" }) {
            ControlWidget(dialog, IDOK)->setFocus();
            QStringList items;
            WhenShown menu(IsMenu, [&](QWidget* w) {
                for (QAction* action : qobject_cast<QMenu*>(w)->actions())
                    items << action->text();
                PressKeys("Escape");
                EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 3000)) << keys;
            });
            PressKeys(keys);
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu.Seen(); }, 3000)) << keys;
            EXPECT_TRUE(items.contains("&Close")) << keys;

            bool again = false;
            WhenShown second(IsMenu, [&](QWidget* w) {
                again = true;
                w->close();
            });
            QTest::qWait(500);
            EXPECT_FALSE(again) << keys << " opened the menu a second time";
        }
    });
}

TEST(Stacking, ABoxWithoutOwnerStaysAboveTheDialogThatStaysUsable)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    LayerResources resources;
    TestDialog dialog;
    QtMessageBoxService boxes;
    long boxPlace = -1, dialogPlace = -1;
    QString typed;
    dialog.action = [&] {
        WhenShown shown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* box) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
                QTest::qWait(300);
                // Into the dialog, beside the box: the dialog comes forward,
                // takes the click and the keys.
                QWidget* edit = ControlWidget(dialog, kSecondEdit);
                ClickAt(edit, QPoint(5, edit->height() / 2));
                QProcess::execute("xdotool", { "type", "--delay", "20", "typed" });
                QTest::qWait(500);
                typed = qobject_cast<QLineEdit*>(edit)->text();
                // The window manager lists a window once it manages it.
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    boxPlace = PlaceOf(box->winId());
                    dialogPlace = PlaceOf(WidgetOf(dialog)->winId());
                    return boxPlace >= 0 && dialogPlace >= 0;
                }, 3000));
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
        boxes.Show(nullptr, "No owner", "Stacking", MB_ICONERROR | MB_OK);
    };
    RunDialog(dialog, [&] { QTest::mouseClick(ControlWidget(dialog, kActionButton), Qt::LeftButton); });

    EXPECT_EQ(typed, "typed") << "the dialog was not usable under the box";
    ASSERT_GE(dialogPlace, 0);
    ASSERT_GE(boxPlace, 0);
    EXPECT_GT(boxPlace, dialogPlace) << "the dialog buried the box";
}

} // namespace
