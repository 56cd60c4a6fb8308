// The conversion dialog after start-up, its two modes, Go from the edits,
// Exit, the About box from the system menu, and F1 for help.
#include "platform/core/application_title.h"
#include "platform/window/cmenu.h"
#include "platform/window/win_app.h"
#include "res/quintaro_resources.h"
#include "res/resource.h"
#include "tests/support/message_recorder.h"
#include "tests/ui/app_harness.h"
#include "tests/ui/modal_helpers.h"
#include "tests/ui/test_resources.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Reads the radio button's checked state from its Qt widget rather than through the dialog's own
// API.
bool IsChecked(CConversionDialog& dialog, int id) { return Control<QRadioButton>(dialog, id)->isChecked(); }
// Asks the dialog's control wrapper and turns its BOOL into a bool, so that EXPECT_EQ can compare
// it with a bool.
bool IsEnabled(CConversionDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// The mode in the field, in the radio buttons and in the enabling of the
// original-library controls.
void ExpectMode(CConversionDialog& dialog, int mode)
{
    EXPECT_EQ(dialog.m_nConvType, mode);
    EXPECT_EQ(IsChecked(dialog, IDC_LIBRARY_TO_BITMAP), mode == 0);
    EXPECT_EQ(IsChecked(dialog, IDC_BITMAP_TO_LIBRARY), mode == 1);
    for (int id : { IDC_ORIGINAL_LABEL, IDC_ORIGINAL_FILE, IDC_BROWSE_ORIGINAL })
        EXPECT_EQ(IsEnabled(dialog, id), mode == 1) << id;
}

// Lists the system menu as it stands, each separator as "-", so that a whole menu compares in one
// EXPECT_EQ.
std::vector<std::string> MenuTexts(CConversionDialog& dialog)
{
    std::vector<std::string> texts;
    for (const CMenu::Item& item : dialog.GetSystemMenu(FALSE)->Items())
        texts.push_back(item.flags & MF_SEPARATOR ? "-" : item.text);
    return texts;
}

TEST(ConversionDialog, StateRightAfterStartUpWhateverTheArguments)
{
    // Runs once with no arguments and once with a mode, a file name and an option; the start-up
    // state is expected to be the same both times.
    for (std::vector<std::string> arguments : { std::vector<std::string> {}, std::vector<std::string> { "--mode", "1", "x.ico" } }) {
        CConversionDialog* seen = nullptr;
        RunApplication([&](CConversionDialog& dialog) {
            seen = &dialog;
            EXPECT_EQ(AfxGetMainWnd(), &dialog);
            EXPECT_TRUE(IsChecked(dialog, IDC_LIBRARY_TO_BITMAP));
            EXPECT_FALSE(IsChecked(dialog, IDC_BITMAP_TO_LIBRARY));
            EXPECT_EQ(dialog.m_nConvType, 0);
            for (int edit : { IDC_INPUT_FILE, IDC_OUTPUT_FILE, IDC_ORIGINAL_FILE })
                EXPECT_EQ(TextOf(dialog, edit), "") << edit;
            for (int id : { IDC_ORIGINAL_LABEL, IDC_ORIGINAL_FILE, IDC_BROWSE_ORIGINAL })
                EXPECT_FALSE(IsEnabled(dialog, id)) << id;
            for (int id : { IDOK, IDCANCEL, IDC_INPUT_FILE, IDC_OUTPUT_FILE, IDC_BROWSE_INPUT, IDC_BROWSE_OUTPUT, IDC_BITMAP_TO_LIBRARY })
                EXPECT_TRUE(IsEnabled(dialog, id)) << id;
            // The focus starts on the Go button, which the keyboard tests below take as their
            // starting point.
            EXPECT_EQ(QApplication::focusWidget(), ControlWidget(dialog, IDOK));
            EXPECT_EQ(WidgetOf(dialog)->windowTitle(), "Quintaro Conversion Utility");
            EXPECT_EQ(MenuTexts(dialog), (std::vector<std::string> { "&Move", "-", "&Close", "-", "&About Quintaro..." }));
            QIcon icon = WidgetOf(dialog)->windowIcon();
            // The artwork, then its whole enlargements for the desktop.
            EXPECT_EQ(icon.availableSizes(), (QList<QSize> { QSize(32, 32), QSize(16, 16), QSize(20, 20), QSize(24, 24),
                                                 QSize(40, 40), QSize(48, 48), QSize(64, 64), QSize(96, 96), QSize(128, 128),
                                                 QSize(256, 256) }));
            EXPECT_NE(dialog.m_hIcon, nullptr);
            EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)), dialog.m_hIcon);
        }, nullptr, arguments);
        // seen proves that the steps ran; once RunApplication has returned, AfxGetMainWnd is
        // expected to be null again.
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the main window outlived the dialog";
    }
}

TEST(ConversionDialog, ModeSwitchingKeepsTheOriginalNameWhileGreyed)
{
    RunApplication([](CConversionDialog& dialog) {
        Click(dialog, IDC_BITMAP_TO_LIBRARY);
        ExpectMode(dialog, 1);
        // In mode 1 the original edit is enabled and can be typed into; switching back to mode 0
        // greys it but keeps its text.
        TypeInto(dialog, IDC_ORIGINAL_FILE, "original.ico");
        TypeInto(dialog, IDC_OUTPUT_FILE, "out.ico");

        Click(dialog, IDC_LIBRARY_TO_BITMAP);
        ExpectMode(dialog, 0);
        EXPECT_EQ(TextOf(dialog, IDC_ORIGINAL_FILE), "original.ico");

        Click(dialog, IDC_BITMAP_TO_LIBRARY);
        EXPECT_TRUE(IsEnabled(dialog, IDC_ORIGINAL_FILE));
        EXPECT_EQ(TextOf(dialog, IDC_ORIGINAL_FILE), "original.ico");
        EXPECT_EQ(TextOf(dialog, IDC_OUTPUT_FILE), "out.ico") << "switching the mode changed the output name";
    });
}

// Both modes from the keyboard: Tab enters the radio group at the selected
// button, the arrow keys switch the mode as a click does.
TEST(ConversionDialog, TheKeyboardSwitchesBetweenBothModes)
{
    RunApplication([](CConversionDialog& dialog) {
        auto focusIs = [&](int id) { return QApplication::focusWidget() == ControlWidget(dialog, id); };
        // Two Tabs from the initial focus on Go are expected to reach the checked radio button of
        // the group.
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(focusIs(IDC_LIBRARY_TO_BITMAP));

        // The Down arrow both moves the focus and checks the next button, so the mode follows at
        // once.
        PressKey(Qt::Key_Down);
        EXPECT_TRUE(focusIs(IDC_BITMAP_TO_LIBRARY));
        ExpectMode(dialog, 1);

        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(focusIs(IDC_INPUT_FILE));
        // Backtab returns into the group at the button that is now checked.
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focusIs(IDC_BITMAP_TO_LIBRARY));

        PressKey(Qt::Key_Up);
        EXPECT_TRUE(focusIs(IDC_LIBRARY_TO_BITMAP));
        ExpectMode(dialog, 0);
    });
}

// With names missing, Go answers with the command's own box, owned by the
// dialog: the sign that Go ran. The dialog stays open.
TEST(ConversionDialog, EnterInEachEditRunsGo)
{
    RunApplication([](CConversionDialog& dialog) {
        // Mode 1 is set first, so that all three edits, the original one included, are enabled to
        // take Return.
        Click(dialog, IDC_BITMAP_TO_LIBRARY);
        for (int edit : { IDC_INPUT_FILE, IDC_OUTPUT_FILE, IDC_ORIGINAL_FILE }) {
            // A new recorder for each edit, so that the count of one belongs to that edit's Return
            // alone.
            MessageRecorder recorder;
            FocusControl(dialog, edit);
            QTest::keyClick(ControlWidget(dialog, edit), Qt::Key_Return);
            ASSERT_EQ(recorder.Messages().size(), 1u) << edit;
            EXPECT_EQ(recorder.Messages()[0].text, "All File Names are required");
            // The owner check ties the box to the dialog, and the visibility check shows that Go
            // did not end the dialog.
            EXPECT_EQ(recorder.Messages()[0].owner, dialog.m_hWnd);
            EXPECT_TRUE(WidgetOf(dialog)->isVisible());
        }
    });
}

TEST(ConversionDialog, EscapeEndsWithoutReadingTheControls)
{
    RunApplication([](CConversionDialog& dialog) {
        FocusControl(dialog, IDC_INPUT_FILE);
        QTest::keyClicks(ControlWidget(dialog, IDC_INPUT_FILE), "typed.ico");
        PressKey(Qt::Key_Escape);
        EXPECT_FALSE(WidgetOf(dialog)->isVisible());
        // The typed text stayed in the edit and never reached the field.
        EXPECT_EQ(dialog.m_strInputFile, "");
    });
}

// Sends a system command; true when it opened the About box, which is
// closed with its OK button.
bool OpensAbout(CConversionDialog& dialog, UINT command)
{
    // Recorded inside the handler while the box is still open; the handler closes the box with OK
    // so that SendMessage can return.
    QWidget* aboutOwner = nullptr;
    WhenShown about([](QWidget* w) { return w->windowTitle() == "About Quintaro Conversion Utility"; },
        [&](QWidget* w) {
            aboutOwner = w->parentWidget();
            for (auto* button : w->findChildren<QPushButton*>())
                if (button->text() == "OK")
                    button->click();
        });
    dialog.SendMessage(WM_SYSCOMMAND, command, 0);
    // When no About box appeared there is no owner to check, so only a box that was shown has to
    // be owned by the dialog.
    EXPECT_TRUE(!about.Seen() || aboutOwner == WidgetOf(dialog)) << "the About box is not owned by the dialog";
    return about.Seen();
}

TEST(ConversionDialog, SystemCommandsWithTheAboutIdInTheHighBitsOpenTheAboutBox)
{
    RunApplication([](CConversionDialog& dialog) {
        // Every value from 0x10 to 0x1F must open the box and its neighbours 0x0F and 0x20 must
        // not, so only the bits above the low four decide.
        for (UINT command = 0x0010; command <= 0x001F; ++command)
            EXPECT_TRUE(OpensAbout(dialog, command)) << std::hex << command;
        for (UINT command : { 0x000Fu, 0x0020u })
            EXPECT_FALSE(OpensAbout(dialog, command)) << std::hex << command;
        EXPECT_TRUE(WidgetOf(dialog)->isVisible());
    });
}

TEST(ConversionDialog, TheSystemMenuPopupReachesTheAboutBox)
{
    RunApplication([](CConversionDialog&) {
        bool aboutShown = false;
        WhenShown about([](QWidget* w) { return w->windowTitle() == "About Quintaro Conversion Utility"; },
            [&](QWidget* w) {
                aboutShown = true;
                QTest::keyClick(w, Qt::Key_Escape);
            });
        // Both handlers are registered before Alt+Space, so the popup and the About box it leads
        // to are each met as they show.
        WhenShown popup([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; },
            [](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                // The last action is the About item, since the menu order checked at start-up ends
                // with it; Return on it opens the box, whose handler closes it with Escape.
                menu->setActiveAction(menu->actions().back());
                QTest::keyClick(menu, Qt::Key_Return);
            });
        PressKey(Qt::Key_Space, Qt::AltModifier);
        EXPECT_TRUE(popup.Seen());
        EXPECT_TRUE(aboutShown);
    });
}

TEST(ConversionDialog, AnEmptyOrMissingAboutStringLeavesTheSystemMenuAsItWas)
{
    // Two copies of the program's resources, one with the About string set empty and one with it
    // hidden, so that both cases run.
    TestResources empty(&QuintaroResources());
    empty.SetString(IDS_ABOUT_ITEM, "");
    TestResources missing(&QuintaroResources());
    missing.HideString(IDS_ABOUT_ITEM);
    for (const TestResources* resources : { &empty, &missing }) {
        RunApplication([](CConversionDialog& dialog) {
            // Without the string, neither a separator nor the About item is added, and the menu
            // keeps its three entries.
            EXPECT_EQ(MenuTexts(dialog), (std::vector<std::string> { "&Move", "-", "&Close" }));
        }, resources);
    }
}

// Everything the help handler sees, copied out because Escape closes the help window before
// PressF1ForHelp returns.
struct SeenHelp {
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // True when the help window was the active modal widget, that is, on top of any other modal
    // window.
    bool modalOnTop = false;
    QString text;
    // The text area: its accessible name, and whether it had the focus.
    QString name;
    bool textFocused = false;
};

// True when the focus is in any widget of the given top-level window, not necessarily the window
// itself.
bool HasFocusIn(QWidget* window) { return QApplication::focusWidget() && QApplication::focusWidget()->window() == window; }

// Presses F1 in the widget with the focus and closes the help window that
// opens with Escape; tells what it saw.
SeenHelp PressF1ForHelp()
{
    SeenHelp seen;
    WhenShown help([](QWidget* w) { return w->objectName() == "HelpWindow"; },
        [&](QWidget* w) {
            seen.owner = w->parentWidget();
            seen.modality = w->windowModality();
            seen.modalOnTop = QApplication::activeModalWidget() == w;
            auto* text = w->findChild<QTextEdit*>("HelpText");
            // A failed ASSERT here returns only from this handler, not from PressF1ForHelp.
            ASSERT_NE(text, nullptr);
            seen.text = text->toPlainText();
            seen.name = text->accessibleName();
            EXPECT_TRUE(text->isReadOnly());
            // The focus arrives asynchronously, so the test waits up to two seconds before it
            // checks where the focus landed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocusIn(w); }, 2000));
            seen.textFocused = QApplication::focusWidget() == text;
            // Escape goes to the help window's own focus widget, so that it is the help window,
            // not the dialog, that closes.
            QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        });
    PressKey(Qt::Key_F1);
    EXPECT_TRUE(help.Seen());
    return seen;
}

TEST(ConversionDialog, F1ShowsTheHelpModalOverTheDialog)
{
    RunApplication([](CConversionDialog& dialog) {
        MessageRecorder recorder;
        FocusControl(dialog, IDC_INPUT_FILE);
        SeenHelp help = PressF1ForHelp();
        EXPECT_EQ(help.owner, WidgetOf(dialog));
        EXPECT_EQ(help.modality, Qt::WindowModal);
        EXPECT_TRUE(help.modalOnTop);
        EXPECT_TRUE(help.textFocused) << "the help opens with the focus on its text";
        EXPECT_EQ(help.name, "Quintaro Conversion Utility Help");
        for (const char* part : { "Convert BMP file to Glyphboard ICO", "Arrow keys", "Shift+F10", "About Quintaro...", "Escape" })
            EXPECT_TRUE(help.text.contains(part)) << part;
        // The streamed text is only evaluated when the expectation fails, that is, when there is a
        // message to read.
        EXPECT_TRUE(recorder.Messages().empty()) << recorder.Messages().front().text;
        // The dialog goes on, with the focus where it was.
        EXPECT_TRUE(WidgetOf(dialog)->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ControlWidget(dialog, IDC_INPUT_FILE); }, 2000));
    });
}

TEST(ConversionDialog, F1InTheAboutBoxShowsTheHelpOverTheAboutBox)
{
    RunApplication([](CConversionDialog& dialog) {
        SeenHelp help;
        QWidget* about = nullptr;
        WhenShown aboutShown([](QWidget* w) { return w->windowTitle() == "About Quintaro Conversion Utility"; },
            [&](QWidget* w) {
                about = w;
                EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocusIn(w); }, 2000));
                // Help requested from inside the About box's handler opens over that box, so its
                // owner is expected to be the About box.
                help = PressF1ForHelp();
                EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocusIn(w); }, 2000));
                // With the help closed, the focus is back in the About box, and Escape there
                // closes it so that SendMessage returns.
                QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
            });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUT_ITEM, 0);
        ASSERT_TRUE(aboutShown.Seen());
        EXPECT_EQ(help.owner, about);
        EXPECT_TRUE(help.text.contains("About Quintaro..."));
    });
}

} // namespace
