// The Go command: its checks before any file is touched, its own messages
// owned by the window, and what it passes on from the reader and the
// conversions.
#include "convert/run_conversion.h"
#include "platform/core/exception_guard.h"
#include "platform/core/fault_injection.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

// Handed to RunConversion and RunGuarded as the owning window and compared with each recorded
// message's owner; nothing here uses it as a real window.
HWND const kDialog = reinterpret_cast<HWND>(0xD1A106);

// Each test starts with a library of one 16 x 16 icon saved as tools.ico in a fresh temporary
// folder. The strip and output paths lie in that folder but are not created. The constructor body
// runs after the members are set, so the library path exists before Save.
class RunConversionTest : public ::testing::Test {
protected:
    RunConversionTest() { LibraryBuilder().Icon({ .width = 16, .height = 16 }).Build().Save(library); }
    // Asserts that exactly one message was recorded, then checks its text, caption, warning-and-OK
    // style and owner. The ASSERT leaves only this helper and the caller goes on, but index 0 is
    // never read when the count is wrong; the failure prints every recorded text.
    void ExpectOnly(const std::string& text, const std::string& caption, HWND owner)
    {
        ASSERT_EQ(messages.Messages().size(), 1u) << testing::PrintToString(messages.Texts());
        const RecordedMessage& shown = messages.Messages()[0];
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.caption, caption);
        EXPECT_EQ(shown.style, MB_ICONWARNING | MB_OK);
        EXPECT_EQ(shown.owner, owner);
    }

    // Declared first because the path members below are initialised from it.
    TempDir dir;
    MessageRecorder messages;
    std::string library = dir.File("tools.ico");
    std::string strip = dir.File("tools.bmp");
    std::string output = dir.File("new.ico");
};

TEST_F(RunConversionTest, MissingNamesAreReportedBeforeAnythingIsOpened)
{
    struct Case {
        int direction;
        const char *input, *output, *original;
        const char* text;
    };
    // Direction 0 needs only input and output, whatever the original is; 1, and any other value
    // such as -1, needs all three names.
    const Case cases[] = {
        { 0, "", "out.bmp", "", "Input and Output File Names are required" },
        { 0, "in.ico", "", "orig.ico", "Input and Output File Names are required" },
        { 1, "", "out.ico", "orig.ico", "All File Names are required" },
        { 1, "in.bmp", "", "orig.ico", "All File Names are required" },
        { 1, "in.bmp", "out.ico", "", "All File Names are required" },
        { -1, "in.bmp", "out.ico", "", "All File Names are required" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " '" << c.input << "' '" << c.output << "' '" << c.original << "'");
        // Each case starts from an empty recorder, so ExpectOnly sees that case's message alone.
        messages.Clear();
        ConversionResult result = RunConversion(c.direction, c.input, c.output, c.original, kDialog);
        EXPECT_EQ(result, ConversionOutcome::Failed);
        // The cause follows the same split as the text: only direction 0 gives
        // InputOrOutputNameMissing.
        EXPECT_EQ(result.cause, c.direction == 0 ? ConversionCause::InputOrOutputNameMissing : ConversionCause::FileNameMissing);
        ExpectOnly(c.text, "Missing Parameter", kDialog);
    }
    // The library written by the constructor keeps the folder from being empty, so this check
    // rests on out.bmp not being there.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()) || !std::filesystem::exists(dir.File("out.bmp")));
}

TEST_F(RunConversionTest, LibraryThatCannotBeOpenedIsNamedAsTyped)
{
    // Holds tools.ico open for the whole loop; that name is expected to fail to open like the
    // others.
    CFile holder;
    ASSERT_TRUE(holder.Open(library.c_str(), CFile::modeRead));
    std::filesystem::create_directory(dir.File("folder.ico"));
    std::string previous = std::filesystem::current_path().string();
    // Relative names resolve in the temporary folder. The previous folder is restored afterwards,
    // and this still happens when ExpectOnly's assertion fails, since that assertion returns only
    // from the helper.
    std::filesystem::current_path(dir.Path());
    // The names are a blank name, an absent file, a folder with the library's extension, and the
    // held library.
    const char* names[] = { " ", "missing.ico", "./folder.ico", "tools.ico" };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        messages.Clear();
        EXPECT_EQ(RunConversion(0, name, "out.bmp", "", kDialog), ConversionOutcome::Failed);
        // The name appears exactly as passed, between a newline-and-dots prefix and a full stop
        // and newline. It comes under the utility's caption rather than Missing Parameter.
        ExpectOnly(std::string("\n...Error opening file ") + name + ".\n", "Quintaro Conversion Utility", kDialog);
        messages.Clear();
        // Direction 1 opens the named file as the original library and reports it in the same way.
        EXPECT_EQ(RunConversion(1, "strip.bmp", "out.ico", name, kDialog), ConversionOutcome::Failed);
        ExpectOnly(std::string("\n...Error opening file ") + name + ".\n", "Quintaro Conversion Utility", kDialog);
    }
    std::filesystem::current_path(previous);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.bmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ico")));
}

TEST_F(RunConversionTest, ReaderAndConversionMessagesHaveNoOwner)
{
    // A round trip: library to strip, then strip back to a new library with tools.ico as the
    // original. Each Go shows one message, and here it has no owner although kDialog is passed.
    EXPECT_EQ(RunConversion(0, library, strip, "", kDialog), ConversionOutcome::Written);
    EXPECT_EQ(RunConversion(1, strip, output, library, kDialog), ConversionOutcome::Written);
    ASSERT_EQ(messages.Messages().size(), 2u);
    for (const RecordedMessage& shown : messages.Messages())
        EXPECT_EQ(shown.owner, nullptr);
}

TEST_F(RunConversionTest, UnreadableIconBitmapEndsWithoutAWordAndClosesTheLibrary)
{
    // Zeroing bfType in the first icon's bitmap file header makes that bitmap unreadable.
    LibraryImage image = LibraryBuilder().Icon({}).Build();
    image.FileHeaderOf(0).bfType = 0;
    image.Save(library);
    ConversionResult result = RunConversion(0, library, strip, "", kDialog);
    EXPECT_EQ(result, ConversionOutcome::Failed);
    EXPECT_EQ(result.cause, ConversionCause::LibraryRefusedSilently);
    EXPECT_EQ(result.silentRefusal, SilentRefusal::BitmapUnreadable);
    // No message at all, no strip written, and the library can be reopened once RunConversion
    // returns.
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(strip));
    CFile again;
    EXPECT_TRUE(again.Open(library.c_str(), CFile::modeRead));
}

// The result names who told the user why: the reader with its own message,
// or the strip's refusal, which it carries.
TEST_F(RunConversionTest, ResultNamesTheCauseOfARefusal)
{
    LibraryImage wrongSignature = LibraryBuilder().Icon({}).Build();
    // Flipping bit 0x20 of the first signature byte makes the reader refuse the library with one
    // message of its own.
    wrongSignature.Header().szSignature[0] ^= 0x20;
    wrongSignature.Save(dir.File("unsigned.ico"));
    ConversionResult result = RunConversion(0, dir.File("unsigned.ico"), strip, "", kDialog);
    EXPECT_EQ(result.cause, ConversionCause::LibraryRefused);
    EXPECT_EQ(result.silentRefusal, SilentRefusal::None);
    EXPECT_EQ(messages.Messages().size(), 1u);

    messages.Clear();
    // Ten bytes are fewer than the 14 of a BMP file header, so the strip is refused as
    // FileHeaderShort and its text is the only message.
    WriteFileBytes(strip, std::vector<std::uint8_t>(10, 'B'));
    result = RunConversion(1, strip, output, library, kDialog);
    EXPECT_EQ(result, ConversionOutcome::Failed);
    EXPECT_EQ(result.cause, ConversionCause::StripRefused);
    EXPECT_EQ(result.strip.cause, conversion::StripRefusalCause::FileHeaderShort);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Error reading BMP file header." }));
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(RunConversionTest, SecondGoAsksBeforeReplacingAndNoCountsAsDeclined)
{
    ASSERT_EQ(RunConversion(0, library, strip, "", kDialog), ConversionOutcome::Written);
    auto first = ReadFileBytes(strip);
    messages.Clear();
    // With no answer set, the overwrite question counts as No: the result is Declined and the
    // first strip's bytes are kept.
    EXPECT_EQ(RunConversion(0, library, strip, "", kDialog).outcome, ConversionOutcome::Declined);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Output file " + strip + " already exists.\nOverwrite?" }));
    EXPECT_EQ(ReadFileBytes(strip), first);

    messages.Clear();
    // IDYES answers the next question, so the strip is replaced and the completion message comes
    // last.
    messages.Answer(IDYES);
    EXPECT_EQ(RunConversion(0, library, strip, "", kDialog), ConversionOutcome::Written);
    EXPECT_EQ(messages.Texts().back(), "Conversion complete.");
}

TEST_F(RunConversionTest, OriginalNamedAsOutputIsLeftUntouched)
{
    // No owner here; the strip is made first so that direction 1 has valid input.
    ASSERT_EQ(RunConversion(0, library, strip, "", nullptr), ConversionOutcome::Written);
    auto before = ReadFileBytes(library);
    messages.Clear();
    // Output and original both name tools.ico. The output cannot be opened, one message says so,
    // and the library's bytes stay unchanged.
    ConversionResult result = RunConversion(1, strip, library, library, nullptr);
    EXPECT_EQ(result, ConversionOutcome::Failed);
    EXPECT_EQ(result.cause, ConversionCause::OutputUnopenable);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Error opening Output File" }));
    EXPECT_EQ(ReadFileBytes(library), before);
}

TEST_F(RunConversionTest, ExceptionPassesOutToTheGuardWithEveryFileClosed)
{
    {
        // While fullDisk lives, file writes pass through the limit, whose callback answers 10 for
        // every request. The braces end it before the checks read any file.
        fault_injection::ScopedFileFaults fullDisk(fault_injection::LimitWrites([](std::size_t) { return std::size_t(10); }));
        // RunGuarded catches what escapes RunConversion and returns false, showing one
        // error-styled message owned by kDialog.
        EXPECT_FALSE(RunGuarded(kDialog, [&] { RunConversion(0, library, strip, "", kDialog); }));
    }
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Disk full while accessing " + strip + ".");
    EXPECT_EQ(messages.Messages()[0].style, MB_ICONERROR | MB_OK);
    EXPECT_EQ(messages.Messages()[0].owner, kDialog);
    // No output, nor what was written of it; the library was closed on the way out.
    EXPECT_FALSE(std::filesystem::exists(strip));
    // Only one entry, the library, remains in the folder, so no partial strip or other file was
    // left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(strip).parent_path()),
                  std::filesystem::directory_iterator()),
        1);
    CFile libraryAgain;
    EXPECT_TRUE(libraryAgain.Open(library.c_str(), CFile::modeRead));
}

} // namespace
