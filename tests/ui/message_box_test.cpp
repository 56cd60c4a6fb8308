// Message boxes on QMessageBox: icon, buttons, caption and answer from the
// style, the owner, and the focus coming back when a box closes.
#include "platform/qt/qt_message_box.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// For each case, Show gets a style and no owner while the answerer presses one button; the
// returned id has to match that button, and the recorded box has to show the icon and buttons the
// style asks for.
TEST(QtMessageBox, StyleGivesIconButtonsAndAnswer)
{
    struct Case {
        UINT style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        int answer;
    } cases[] = {
        { MB_ICONWARNING | MB_OK, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, IDOK },
        { MB_ICONERROR | MB_OK, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK },
        { MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, IDOK },
        { MB_ICONWARNING | MB_YESNO, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES },
        { MB_ICONWARNING | MB_YESNO, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO },
    };
    // One service serves every case, so each Show has to work on its own without depending on an
    // earlier call.
    QtMessageBoxService service;
    for (const Case& c : cases) {
        // A watchdog per case fails only the case whose box never closes.
        Watchdog watchdog;
        // The answerer has to exist before Show, because Show blocks until the box closes and only
        // the answerer's timer, firing inside that loop, clicks the scripted button.
        BoxAnswerer answerer;
        answerer.Answer(c.press);
        EXPECT_EQ(service.Show(nullptr, "text", "caption", c.style), c.answer) << std::hex << c.style;
        // Exactly one box per Show: a second box would mean the call showed something more or left
        // a box open.
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        const SeenBox& box = answerer.Boxes().front();
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.title, "caption");
        EXPECT_EQ(box.text, "text");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.modality, Qt::NonModal) << "a box without owner must leave the other windows usable";
    }
}

TEST(QtMessageBox, IsWideEnoughForItsWholeCaption)
{
    // A title bar holds the caption in a bold face, and at least the
    // window's icon and its close button beside it.
    QFont titleFont = QApplication::font("QMessageBox");
    // Bold to match how a title bar draws the caption, which is wider than the regular face.
    titleFont.setBold(true);
    int barHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const char* caption = "Quintaro Conversion Utility";
    // One bar height each for the icon and the close button, taken as square; with a 20-pixel bar
    // and a 180-pixel caption, needed is 220.
    int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 2 * barHeight;

    QtMessageBoxService service;
    Watchdog watchdog;
    BoxAnswerer answerer;
    // One plain box and one with an icon and two buttons, so the width does not come from the
    // content alone.
    for (UINT style : { UINT(MB_OK), UINT(MB_ICONWARNING | MB_YESNO) })
        service.Show(nullptr, "Conversion complete.", caption, style);
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    for (const SeenBox& box : answerer.Boxes())
        EXPECT_GE(box.width, needed) << "the caption \"" << caption << "\" would be cut";
}

TEST(QtMessageBox, AnOwnedBoxBlocksItsOwnerAndGivesTheFocusBack)
{
    // Created before the dialog so the template is already installed when DoModal loads it.
    LayerResources resources;
    TestDialog dialog;
    RunDialog(dialog, [&] {
        QWidget* edit = ControlWidget(dialog, kSecondEdit);
        // The focus starts on the second edit so the last check can see it come back there.
        edit->setFocus();
        QtMessageBoxService service;
        BoxAnswerer answerer;
        service.Show(dialog.m_hWnd, "owned", "caption", MB_ICONWARNING | MB_OK);
        // MB_SYSTEMMODAL makes the box application modal even though it has an owner.
        service.Show(dialog.m_hWnd, "system", "caption", MB_ICONWARNING | MB_SYSTEMMODAL);
        ASSERT_EQ(answerer.Boxes().size(), 2u);
        EXPECT_EQ(answerer.Boxes()[0].owner, WidgetOf(dialog));
        EXPECT_EQ(answerer.Boxes()[0].modality, Qt::WindowModal);
        EXPECT_EQ(answerer.Boxes()[1].modality, Qt::ApplicationModal);
        // qWaitFor keeps processing events for up to 2000 ms while the focus is handed back after
        // the boxes close.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 2000));
    });
}

} // namespace
