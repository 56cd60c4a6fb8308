// quintaro.exe with file names in every script, typed on the keyboard as a
// user types them (each character as the system's Unicode input delivers
// it, whatever the keyboard layout): the name reaches the file, the output
// name is suggested from it, and the boxes show it as it is. This test
// program, like quintaro.exe, takes UTF-8 as its code page from its
// manifest, so its 8-bit calls carry such names too.
#include "tests/win32/app_driver.h"
#include "res/resource.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kDialogCaption = "Quintaro Conversion Utility";

// Types `text` into the window that has the keyboard focus in `window`'s
// program.
void Type(HWND window, const std::string& text)
{
    ::SetForegroundWindow(window);
    AppDriver::Type(text);
}

std::string ControlText(HWND dialog, int id) { return AppDriver::Text(::GetDlgItem(dialog, id)); }

class DialogNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Started()) << QUINTARO_DIALOG_EXE;
        dialog = app.WaitForWindow(kDialogCaption);
        ASSERT_NE(dialog, nullptr) << "the dialog did not appear";
        // Joined as bytes: a path of the standard library would convert the
        // name through another code page.
        std::string folder = dir.Path().string() + "\\\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u0410\u043d\u043d\u0430";
        std::filesystem::create_directory(std::u8string(folder.begin(), folder.end()));
        stem = folder + "\\\u30a2\u30a4\u30b3\u30f3 \U0001F600 v2.";
        WriteFileBytes(stem + ".ico", ReadWhenFree(WindowsName(QUINTARO_SAMPLE_LIBRARY)));
    }

    // The input edit, reached from Go (which has the focus when the dialog
    // opens) by Tab: Exit, the first direction, the input edit.
    void TypeInput(const std::string& name)
    {
        for (int i = 0; i < 3; ++i)
            AppDriver::PressKey(dialog, VK_TAB);
        Type(dialog, name);
        ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_INPUT_FILE) == name; }, 10000))
            << ControlText(dialog, IDC_INPUT_FILE);
    }

    std::string AnswerBox() { return app.AnswerBox(kDialogCaption, dialog); }

    AppDriver app { QUINTARO_DIALOG_EXE };
    HWND dialog = nullptr;
    TempDir dir;
    std::string stem;
};

TEST_F(DialogNamesTest, ATypedNameConvertsToTheSuggestedStripAndBack)
{
    TypeInput(stem + ".ico");
    // Tab on past Browse to the output edit, which suggests the strip's
    // name from the input's.
    AppDriver::PressKey(dialog, VK_TAB);
    AppDriver::PressKey(dialog, VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_OUTPUT_FILE) == stem + ".bmp"; }, 10000))
        << ControlText(dialog, IDC_OUTPUT_FILE);
    AppDriver::PressKey(dialog, VK_RETURN);
    EXPECT_EQ(AnswerBox(), "Conversion complete.");

    AppDriver::Click(dialog, IDC_BITMAP_TO_LIBRARY);
    ASSERT_TRUE(WaitUntil([&] { return AppDriver::IsEnabled(dialog, IDC_ORIGINAL_FILE); }, 10000));
    AppDriver::SetText(dialog, IDC_INPUT_FILE, stem + ".bmp");
    AppDriver::SetText(dialog, IDC_ORIGINAL_FILE, stem + ".ico");
    AppDriver::SetText(dialog, IDC_OUTPUT_FILE, stem + " \u043d\u0430\u0437\u0430\u0434.ico");
    AppDriver::Click(dialog, IDOK);
    EXPECT_EQ(AnswerBox(), "Conversion complete.");
    EXPECT_EQ(ReadWhenFree(stem + " \u043d\u0430\u0437\u0430\u0434.ico"), ReadWhenFree(stem + ".ico"));
}

TEST_F(DialogNamesTest, TheBoxShowsAMissingNameAsTyped)
{
    std::string missing = stem + " \u65e5\u672c\u8a9e.ico";
    TypeInput(missing);
    AppDriver::SetText(dialog, IDC_OUTPUT_FILE, stem + ".bmp");
    AppDriver::Click(dialog, IDOK);
    EXPECT_EQ(AnswerBox(), "\n...Error opening file " + missing + ".\n");
}

// Chosen through Browse: the name typed into the system's open dialog
// comes back whole into the field.
TEST_F(DialogNamesTest, ANameChosenThroughBrowseFillsTheField)
{
    AppDriver::Click(dialog, IDC_BROWSE_INPUT);
    HWND open = app.WaitForWindow("Select File", { dialog });
    ASSERT_NE(open, nullptr);
    HWND nameBox = AppDriver::FirstEdit(open);
    ASSERT_NE(nameBox, nullptr);
    // The name box has the focus when the open dialog appears.
    Type(open, stem + ".ico");
    ASSERT_TRUE(WaitUntil([&] { return AppDriver::Text(nameBox) == stem + ".ico"; }, 10000)) << AppDriver::Text(nameBox);
    AppDriver::PressKey(open, VK_RETURN);
    EXPECT_TRUE(app.WaitForWindowGone(open));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_INPUT_FILE) == stem + ".ico"; }, 10000))
        << ControlText(dialog, IDC_INPUT_FILE);
}

} // namespace
