// The dialog as a client of a real Wayland compositor (weston, headless):
// boxes keep the window type of a dialog, and with it Qt's frame with
// title bar and close button, stay modal over their owner, and a box with
// no active window goes over the main dialog. Alt+E still ends the
// program.
#include "platform/core/message_box.h"
#include "res/resource.h"
#include "tests/ui/app_harness.h"
#include "tests/ui/modal_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct SeenWindow {
    bool seen = false;
    Qt::WindowType type = Qt::Widget;
    QMargins frame;
    QWindow* transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
};

// What the compositor was asked for: the frame is Qt's decoration, which it
// draws only around windows of the kinds that have one.
SeenWindow Look(QWidget* widget)
{
    QWindow* window = widget->windowHandle();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << widget->windowTitle().toStdString();
    // The decoration comes with the first configure; a window without one
    // keeps no margins, which the caller's checks report.
    (void)QTest::qWaitFor([&] { return !window->frameMargins().isNull(); }, 2000);
    return { true, window->type(), window->frameMargins(), window->transientParent(), window->modality() };
}

std::function<bool(QWidget*)> BoxTitled(const char* caption)
{
    return [caption](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->windowTitle() == caption; };
}

void Answer(QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); }

void ExpectFramed(const SeenWindow& window, const char* what)
{
    ASSERT_TRUE(window.seen) << what;
    EXPECT_GT(window.frame.top(), 0) << what << " has no title bar";
}

class Wayland : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "wayland")
            GTEST_SKIP() << "needs a Wayland compositor";
    }
};

TEST_F(Wayland, AnOwnedBoxIsAFramedDialogModalOverTheDialogAndAltEEndsTheProgram)
{
    SeenWindow main, box;
    bool endedByAltE = false;
    int result = RunApplication([&](CConversionDialog& dialog) {
        QWidget* window = WidgetOf(dialog);
        main = Look(window);
        WhenShown shown(BoxTitled("Missing Parameter"), [&](QWidget* w) {
            box = Look(w);
            Answer(w);
        });
        Click(dialog, IDOK);
        EXPECT_TRUE(shown.Seen());
        EXPECT_EQ(box.transientParent, window->windowHandle());

        // Weston's headless backend has no keyboard, so nothing becomes
        // active; a keyboard's focus would make the dialog so, and the
        // mnemonics need an active window.
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        endedByAltE = QTest::qWaitFor([&] { return !window->isVisible(); }, 3000);
    });

    ExpectFramed(main, "the main dialog");
    EXPECT_EQ(main.type, Qt::Window);
    EXPECT_EQ(main.transientParent, nullptr);
    ExpectFramed(box, "the Missing Parameter box");
    EXPECT_EQ(box.type, Qt::Dialog);
    EXPECT_EQ(box.modality, Qt::WindowModal);
    EXPECT_TRUE(endedByAltE);
    EXPECT_EQ(result, 0);
}

TEST_F(Wayland, ABoxWithNoActiveWindowGoesOverTheMainDialog)
{
    SeenWindow box;
    RunApplication([&](CConversionDialog& dialog) {
        // As under a compositor that leaves no window active.
        QApplication::setActiveWindow(nullptr);
        WhenShown shown(BoxTitled("Quintaro Conversion Utility"), [&](QWidget* w) {
            box = Look(w);
            Answer(w);
        });
        ShowMessage("Conversion complete.", "Quintaro Conversion Utility", MB_OK);
        EXPECT_TRUE(shown.Seen());
        EXPECT_EQ(box.transientParent, WidgetOf(dialog)->windowHandle());
    });
    ExpectFramed(box, "the box without owner");
    EXPECT_EQ(box.type, Qt::Dialog);
    EXPECT_EQ(box.modality, Qt::NonModal);
}

} // namespace
