// The dialog on a real X server with a window manager, where keys and
// clicks go through the server: boxes without owner stay above the dialog
// that stays usable under them, the Menu key and Shift+F10 open the
// system menu once, and the window types that task lists go by.
#include "platform/qt/help_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/window/resource_module.h"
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

// A property of a window as xprop prints it ("not found" when unset).
QString WindowProperty(QWidget* window, const char* name)
{
    QProcess xprop;
    xprop.start("xprop", { "-id", QString::number(window->winId()), name });
    xprop.waitForFinished(5000);
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

// The window type a window asks for first (later ones are fall-backs).
QString WindowType(QWidget* window)
{
    QString types = WindowProperty(window, "_NET_WM_WINDOW_TYPE");
    return types.section('=', 1).section(',', 0, 0).trimmed();
}

// Whether the window manager was told this window is transient for `owner`.
bool TransientFor(QWidget* window, QWidget* owner)
{
    QString transient = WindowProperty(window, "WM_TRANSIENT_FOR");
    return transient.endsWith("0x" + QString::number(owner->winId(), 16));
}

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

// The dialog without owner is an application window of its own, which task
// lists show, not a dialog transient for Qt's hidden leader window; what it
// owns (a dialog, a box, the help) is a dialog transient for it.
TEST(WindowTypes, TheDialogWithoutOwnerIsANormalWindowAndWhatItOwnsIsTransientForIt)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    LayerResources resources;
    TestDialog dialog;
    QtMessageBoxService boxes;
    QString mainType, mainFirstType, mainTransient;
    struct Owned {
        const char* what;
        QString type;
        bool transientForDialog = false;
    };
    std::vector<Owned> owned;
    auto look = [&](const char* what, QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << what;
        owned.push_back({ what, WindowType(w), TransientFor(w, WidgetOf(dialog)) });
    };
    RunDialog(dialog, [&] {
        QWidget* window = WidgetOf(dialog);
        mainType = WindowProperty(window, "_NET_WM_WINDOW_TYPE");
        mainFirstType = WindowType(window);
        mainTransient = WindowProperty(window, "WM_TRANSIENT_FOR");

        WhenShown box([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; }, [&](QWidget* w) {
            look("an owned box", w);
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        boxes.Show(dialog.m_hWnd, "Owned", "Window types", MB_ICONWARNING | MB_OK);

        WhenShown help([](QWidget* w) { return w->objectName() == "HelpWindow"; }, [&](QWidget* w) {
            look("the help", w);
            qobject_cast<QDialog*>(w)->reject();
        });
        ShowHelpWindow(window, HelpResource { "Help", "Text" });

        CDialog child(kTestDialogId, &dialog);
        WhenShown childShown([&](QWidget* w) { return w != window && w->windowTitle() == "Layer test"; }, [&](QWidget* w) {
            look("an owned dialog", w);
            child.EndDialog(IDCANCEL);
        });
        child.DoModal();
    });

    EXPECT_EQ(mainFirstType.toStdString(), "_NET_WM_WINDOW_TYPE_NORMAL");
    EXPECT_FALSE(mainType.contains("_NET_WM_WINDOW_TYPE_DIALOG")) << mainType.toStdString();
    EXPECT_TRUE(mainTransient.contains("not found")) << mainTransient.toStdString();
    ASSERT_EQ(owned.size(), 3u);
    for (const Owned& window : owned) {
        EXPECT_EQ(window.type.toStdString(), "_NET_WM_WINDOW_TYPE_DIALOG") << window.what;
        EXPECT_TRUE(window.transientForDialog) << window.what;
    }
}

} // namespace
