// quintaro.exe driven by real clicks and key presses (SendInput) with its
// real message boxes and their nested loops: a command writes exactly the
// file its overwrite question named, whatever the focus coming back to an
// edit or a nested Go does to the dialog's fields while the question is up.
#include "tests/win32/app_driver.h"
#include "res/resource.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/engine_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kCaption = "Quintaro Conversion Utility";
using Bytes = std::vector<std::uint8_t>;
using Folder = std::map<std::string, Bytes>;

// Longer than a short string's inline buffer, so that a freed name would
// show as a garbage name.
constexpr const char* kLibrary = "glyphboard-library-of-toolbar-icons.ico";
constexpr const char* kStrip = "glyphboard-library-of-toolbar-icons-edited.bmp";
const char* const kOutput[] = { "toolbar-icons-strip-to-paint-in.bmp", "toolbar-icons-library-rebuilt.ico" };
// What the output edit suggests on gaining the focus; present beforehand,
// so that a command that wrote there instead would be seen.
const char* const kSuggested[] = { "glyphboard-library-of-toolbar-icons.bmp", "glyphboard-library-of-toolbar-icons-edited.ico" };
const Bytes kEarlier { 'e', 'a', 'r', 'l', 'i', 'e', 'r' };

Folder Contents(const std::filesystem::path& path)
{
    Folder contents;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        contents[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return contents;
}

// Names of what differs between two folders, for the failure message.
std::string Differences(const Folder& expected, const Folder& found)
{
    std::string names;
    for (const auto& [name, bytes] : found)
        if (!expected.contains(name) || expected.at(name) != bytes)
            names += " [" + name + "]";
    for (const auto& [name, bytes] : expected)
        if (!found.contains(name))
            names += " [missing " + name + "]";
    return names;
}

// The working folder: the library, an edited strip of it, earlier outputs,
// and what a right conversion writes each way.
class WorkFolder {
public:
    WorkFolder()
    {
        WriteFileBytes(Name(kLibrary), ReadFileBytes(WindowsName(QUINTARO_SAMPLE_LIBRARY)));
        m_expected[0] = Converted(0, kLibrary, "");
        WriteFileBytes(Name(kStrip), Edited(m_expected[0]));
        m_expected[1] = Converted(1, kStrip, kLibrary);
        for (int direction : { 0, 1 }) {
            WriteFileBytes(Name(kOutput[direction]), kEarlier);
            WriteFileBytes(Name(kSuggested[direction]), kEarlier);
        }
    }

    std::string Name(const std::string& file) const { return m_dir.File(file); }
    const std::filesystem::path& Path() const { return m_dir.Path(); }
    const Bytes& Expected(int direction) const { return m_expected[direction]; }

private:
    Bytes Converted(int direction, const char* input, const char* original)
    {
        return ConvertedByTheEngine(direction, Name(input), original[0] ? Name(original) : "", Name("expected"));
    }

    // The strip with its pixels in reverse order: every index is one the
    // strip had, and the library it gives differs from the original.
    static Bytes Edited(Bytes strip)
    {
        std::size_t offset = strip[10] | strip[11] << 8 | strip[12] << 16 | std::size_t(strip[13]) << 24;
        std::reverse(strip.begin() + static_cast<std::ptrdiff_t>(offset), strip.end());
        return strip;
    }

    TempDir m_dir;
    Bytes m_expected[2];
};

// The user's hands: a click into an edit until it has the focus, typing
// over what it holds.
class User {
public:
    User(AppDriver& app, HWND dialog)
        : m_app(app)
        , m_dialog(dialog)
    {
    }

    bool ClickInto(int id)
    {
        HWND edit = ::GetDlgItem(m_dialog, id);
        // A click into a window that is not active may only activate it.
        for (int attempt = 0; attempt < 3; ++attempt) {
            AppDriver::ClickWithMouse(edit);
            if (WaitUntil([&] { return AppDriver::FocusOf(m_dialog) == edit; }, 3000))
                return true;
        }
        return false;
    }

    void TypeInto(int id, const std::string& text)
    {
        ASSERT_TRUE(ClickInto(id)) << "no focus in edit " << id;
        AppDriver::SelectLine();
        AppDriver::Type(text);
        EXPECT_TRUE(WaitUntil([&] { return AppDriver::Text(::GetDlgItem(m_dialog, id)) == text; }, 5000))
            << "edit " << id << " holds " << AppDriver::Text(::GetDlgItem(m_dialog, id));
    }

    // The box of this program that is not one of `known`, with its text.
    HWND WaitForBox(const std::vector<HWND>& known = {})
    {
        std::vector<HWND> except = known;
        except.push_back(m_dialog);
        return m_app.WaitForWindow(kCaption, except);
    }

    void Answer(HWND box, int button)
    {
        ASSERT_NE(box, nullptr);
        AppDriver::ClickWithMouse(::GetDlgItem(box, button));
        EXPECT_TRUE(m_app.WaitForWindowGone(box)) << "the box stays after button " << button;
    }

    // The names of one direction typed as a user types them: the original
    // first (the suggestion writes every field into its edit, and the
    // fields hold what was typed once the input edit lost the focus), then
    // the input, then another output name over the suggestion.
    void FillNames(int direction, const WorkFolder& work, const std::string& output)
    {
        if (direction == 1) {
            AppDriver::ClickWithMouse(::GetDlgItem(m_dialog, IDC_BITMAP_TO_LIBRARY));
            ASSERT_TRUE(WaitUntil([&] { return AppDriver::IsEnabled(m_dialog, IDC_ORIGINAL_FILE); }, 5000));
            TypeInto(IDC_ORIGINAL_FILE, work.Name(kLibrary));
        }
        TypeInto(IDC_INPUT_FILE, work.Name(direction == 1 ? kStrip : kLibrary));
        ASSERT_TRUE(ClickInto(IDC_OUTPUT_FILE));
        EXPECT_TRUE(WaitUntil([&] { return AppDriver::Text(::GetDlgItem(m_dialog, IDC_OUTPUT_FILE)) == work.Name(kSuggested[direction]); }, 5000));
        TypeInto(IDC_OUTPUT_FILE, output);
    }

    void Exit()
    {
        AppDriver::ClickWithMouse(::GetDlgItem(m_dialog, IDCANCEL));
        EXPECT_EQ(m_app.WaitForExit(), 0u);
    }

private:
    AppDriver& m_app;
    HWND m_dialog;
};

struct Case {
    int direction;
    int focus;
    int answer;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "direction " << c.direction << ", Enter in edit " << c.focus << ", " << (c.answer == IDYES ? "Yes" : "No");
}

class GoWithRealInput : public ::testing::TestWithParam<Case> { };

TEST_P(GoWithRealInput, WritesExactlyTheFileItsQuestionNamed)
{
    const Case& c = GetParam();
    WorkFolder work;
    Folder expected = Contents(work.Path());
    std::string output = work.Name(kOutput[c.direction]);

    AppDriver app(QUINTARO_DIALOG_EXE);
    ASSERT_TRUE(app.Started());
    HWND dialog = app.WaitForWindow(kCaption);
    ASSERT_NE(dialog, nullptr);
    User user(app, dialog);
    ASSERT_NO_FATAL_FAILURE(user.FillNames(c.direction, work, output));
    if (c.focus != IDC_OUTPUT_FILE) {
        ASSERT_TRUE(user.ClickInto(c.focus));
    }
    AppDriver::PressKey(dialog, VK_RETURN);

    HWND question = user.WaitForBox();
    ASSERT_NE(question, nullptr) << "no overwrite question";
    EXPECT_NE(AppDriver::StaticTexts(question).find(output), std::string::npos) << AppDriver::StaticTexts(question);
    user.Answer(question, c.answer);
    if (c.answer == IDYES) {
        HWND done = user.WaitForBox();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(AppDriver::StaticTexts(done), "Conversion complete.");
        user.Answer(done, IDOK);
        expected[kOutput[c.direction]] = work.Expected(c.direction);
    }
    user.Exit();

    Folder found = Contents(work.Path());
    EXPECT_TRUE(found == expected) << "differs:" << Differences(expected, found);
}

INSTANTIATE_TEST_SUITE_P(EveryFocusAndAnswer, GoWithRealInput,
    ::testing::Values(
        Case { 0, IDC_INPUT_FILE, IDYES }, Case { 0, IDC_INPUT_FILE, IDNO },
        Case { 0, IDC_OUTPUT_FILE, IDYES }, Case { 0, IDC_OUTPUT_FILE, IDNO },
        Case { 1, IDC_INPUT_FILE, IDYES }, Case { 1, IDC_INPUT_FILE, IDNO },
        Case { 1, IDC_OUTPUT_FILE, IDYES }, Case { 1, IDC_OUTPUT_FILE, IDNO },
        Case { 1, IDC_ORIGINAL_FILE, IDYES }, Case { 1, IDC_ORIGINAL_FILE, IDNO }));

// While the first command's question is up, the user changes the names and
// presses Go again: the nested command writes its own output, and the first
// still writes exactly the file its question named.
TEST(GoWithRealInputNested, EachCommandWritesTheFileItNamed)
{
    WorkFolder work;
    const std::string secondLibrary = "second-glyphboard-library-of-icons.ico";
    const std::string secondOutput = "strip-of-the-second-library-to-paint.bmp";
    WriteFileBytes(work.Name(secondLibrary), ReadFileBytes(work.Name(kLibrary)));
    Folder expected = Contents(work.Path());

    AppDriver app(QUINTARO_DIALOG_EXE);
    HWND dialog = app.WaitForWindow(kCaption);
    ASSERT_NE(dialog, nullptr);
    User user(app, dialog);
    ASSERT_NO_FATAL_FAILURE(user.FillNames(0, work, work.Name(kOutput[0])));
    AppDriver::ClickWithMouse(::GetDlgItem(dialog, IDOK));
    HWND question = user.WaitForBox();
    ASSERT_NE(question, nullptr);

    user.TypeInto(IDC_INPUT_FILE, work.Name(secondLibrary));
    user.TypeInto(IDC_OUTPUT_FILE, work.Name(secondOutput));
    AppDriver::ClickWithMouse(::GetDlgItem(dialog, IDOK));
    HWND nestedDone = user.WaitForBox({ question });
    ASSERT_NE(nestedDone, nullptr);
    EXPECT_EQ(AppDriver::StaticTexts(nestedDone), "Conversion complete.");
    user.Answer(nestedDone, IDOK);

    EXPECT_NE(AppDriver::StaticTexts(question).find(work.Name(kOutput[0])), std::string::npos);
    user.Answer(question, IDYES);
    HWND done = user.WaitForBox();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(AppDriver::StaticTexts(done), "Conversion complete.");
    user.Answer(done, IDOK);
    user.Exit();

    expected[kOutput[0]] = work.Expected(0);
    expected[secondOutput] = work.Expected(0);
    Folder found = Contents(work.Path());
    EXPECT_TRUE(found == expected) << "differs:" << Differences(expected, found);
}

} // namespace
