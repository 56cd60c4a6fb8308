// quintaro.exe on Windows, started as its users start it and driven through
// its windows: the dialog as it opens, Go both ways with the boxes that
// follow, About from the system menu, Browse, and Exit.
#include "tests/win32/app_driver.h"
#include "res/resource.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

// The boxes have the dialog's caption.
constexpr const char* kDialogCaption = "Quintaro Conversion Utility";

class DialogProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Started()) << QUINTARO_DIALOG_EXE;
        dialog = app.WaitForWindow(kDialogCaption);
        ASSERT_NE(dialog, nullptr) << "the dialog did not appear";
        // A copy of its own, which nothing else holds.
        library = dir.File("library.ico");
        // The sample library's name is a Unix name under Wine, on drive Z:.
        WriteFileBytes(library, ReadWhenFree(WindowsName(QUINTARO_SAMPLE_LIBRARY)));
        ASSERT_FALSE(ReadFileBytes(library).empty());
    }

    // The box that Go shows, with its text; its OK answers it.
    std::string AnswerBox() { return app.AnswerBox(kDialogCaption, dialog); }

    AppDriver app { QUINTARO_DIALOG_EXE };
    HWND dialog = nullptr;
    TempDir dir;
    std::string library;
};

TEST_F(DialogProcessTest, OpensInTheFirstModeAndEndsWithExit)
{
    EXPECT_TRUE(AppDriver::IsChecked(dialog, IDC_LIBRARY_TO_BITMAP));
    EXPECT_FALSE(AppDriver::IsChecked(dialog, IDC_BITMAP_TO_LIBRARY));
    EXPECT_FALSE(AppDriver::IsEnabled(dialog, IDC_ORIGINAL_FILE));
    EXPECT_FALSE(AppDriver::IsEnabled(dialog, IDC_BROWSE_ORIGINAL));

    AppDriver::Click(dialog, IDCANCEL);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

TEST_F(DialogProcessTest, GoConvertsToAStripAndBackByteForByte)
{
    std::string strip = dir.File("strip.bmp");
    std::string copy = dir.File("copy.ico");
    AppDriver::SetText(dialog, IDC_INPUT_FILE, library);
    AppDriver::SetText(dialog, IDC_OUTPUT_FILE, strip);
    AppDriver::Click(dialog, IDOK);
    EXPECT_EQ(AnswerBox(), "Conversion complete.");
    ASSERT_TRUE(std::filesystem::exists(strip));

    AppDriver::Click(dialog, IDC_BITMAP_TO_LIBRARY);
    ASSERT_TRUE(WaitUntil([&] { return AppDriver::IsEnabled(dialog, IDC_ORIGINAL_FILE); }, 10000));
    EXPECT_TRUE(AppDriver::IsChecked(dialog, IDC_BITMAP_TO_LIBRARY));
    AppDriver::SetText(dialog, IDC_INPUT_FILE, strip);
    AppDriver::SetText(dialog, IDC_ORIGINAL_FILE, library);
    AppDriver::SetText(dialog, IDC_OUTPUT_FILE, copy);
    AppDriver::Click(dialog, IDOK);
    EXPECT_EQ(AnswerBox(), "Conversion complete.");
    EXPECT_EQ(ReadWhenFree(copy), ReadWhenFree(library));
}

TEST_F(DialogProcessTest, AMissingLibraryIsReportedInABoxAndNothingIsWritten)
{
    std::string missing = dir.File("missing.ico");
    std::string strip = dir.File("strip.bmp");
    AppDriver::SetText(dialog, IDC_INPUT_FILE, missing);
    AppDriver::SetText(dialog, IDC_OUTPUT_FILE, strip);
    AppDriver::Click(dialog, IDOK);
    std::string text = AnswerBox();
    EXPECT_NE(text.find("missing.ico"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(strip));
}

TEST_F(DialogProcessTest, TheSystemMenusAboutItemOpensTheAboutBox)
{
    ::PostMessageA(dialog, WM_SYSCOMMAND, IDM_ABOUT_ITEM, 0);
    HWND about = app.WaitForWindow("About Quintaro Conversion Utility", { dialog });
    ASSERT_NE(about, nullptr);
    EXPECT_NE(AppDriver::StaticTexts(about).find("Quintaro Conversion Utility Version 1.0"), std::string::npos);
    EXPECT_FALSE(::IsWindowEnabled(dialog)) << "the About box is modal over the dialog";
    AppDriver::Click(about, IDOK);
    EXPECT_TRUE(app.WaitForWindowGone(about));
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(dialog) != FALSE; }, 10000));
}

// F1 shows the program's own help, not the system's help engine, which has
// no viewer for help files any more.
TEST_F(DialogProcessTest, F1ShowsTheHelpWindowModalOverTheDialogUntilEscapeOrClose)
{
    for (bool byEscape : { true, false }) {
        SCOPED_TRACE(byEscape ? "Escape" : "Close");
        AppDriver::PressKey(dialog, VK_F1);
        HWND help = app.WaitForWindow("Quintaro Conversion Utility Help", { dialog });
        ASSERT_NE(help, nullptr);
        HWND text = AppDriver::FirstEdit(help);
        ASSERT_NE(text, nullptr);
        std::string shown = AppDriver::Text(text);
        EXPECT_NE(shown.find("Converting\r\n"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Press Go."), std::string::npos) << shown;
        EXPECT_EQ(shown.find("**"), std::string::npos) << shown;
        // The system menu opens as in every Windows program; the keys the
        // Linux layer adds for it are not offered here.
        EXPECT_NE(shown.find("Alt+Space"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Shift+F10"), std::string::npos) << shown;
        EXPECT_FALSE(::IsWindowEnabled(dialog)) << "the help is modal over the dialog";
        if (byEscape)
            AppDriver::PressKey(help, VK_ESCAPE);
        else
            AppDriver::Click(help, IDCANCEL);
        EXPECT_TRUE(app.WaitForWindowGone(help));
        EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(dialog) != FALSE; }, 10000));
    }
    AppDriver::Click(dialog, IDCANCEL);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

TEST_F(DialogProcessTest, BrowseFillsTheFieldWithTheFileChosenInTheSystemsDialog)
{
    std::string chosen = dir.File("chosen.ico");
    WriteFileBytes(chosen, ReadFileBytes(library));
    AppDriver::Click(dialog, IDC_BROWSE_INPUT);
    HWND open = app.WaitForWindow("Select File", { dialog });
    ASSERT_NE(open, nullptr);
    HWND nameBox = AppDriver::FirstEdit(open);
    ASSERT_NE(nameBox, nullptr);
    ::SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()));
    ::PostMessageA(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(app.WaitForWindowGone(open));
    std::string field;
    EXPECT_TRUE(WaitUntil([&] {
        field = AppDriver::Text(::GetDlgItem(dialog, IDC_INPUT_FILE));
        return !field.empty();
    }, 10000));
    EXPECT_EQ(std::filesystem::path(field).filename(), "chosen.ico") << field;
}

// Explorer and the taskbar show the icon of the executable's resources.
TEST(DialogExecutableTest, CarriesTheApplicationIconAtBothSizes)
{
    HMODULE module = ::LoadLibraryExA(QUINTARO_DIALOG_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    for (int size : { 32, 16 }) {
        HICON icon = static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(IDI_APP_ICON), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size;
        ICONINFO parts {};
        ASSERT_TRUE(icon && ::GetIconInfo(icon, &parts)) << size;
        BITMAP colour {};
        ::GetObjectA(parts.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size);
        ::DeleteObject(parts.hbmColor);
        ::DeleteObject(parts.hbmMask);
        ::DestroyIcon(icon);
    }
    ::FreeLibrary(module);
}

} // namespace
