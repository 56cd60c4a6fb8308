#include "tests/faults/go_command.h"

#include "convert/run_conversion.h"
#include "library/messages.h"
#include "platform/core/application_title.h"
#include "platform/core/exception_guard.h"
#include "platform/core/exceptions.h"
#include "tests/faults/held_files.h"
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class Recorder final : public MessageBoxService {
public:
    explicit Recorder(std::vector<Shown>& messages)
        : m_messages(messages)
    {
    }
    int Show(HWND owner, const CString& text, const CString& caption, UINT style) override
    {
        // Recording is the test's business, not the command's.
        fault_injection::ScopedAllocationRefuser paused(nullptr);
        m_messages.push_back({ text, caption, style, owner });
        // Yes to the overwrite question, the only box that asks.
        return IDYES;
    }

private:
    std::vector<Shown>& m_messages;
};

// The first exception a program throws makes the run-time create what it
// keeps for all later ones (with MinGW on Windows, two synchronisation
// handles that stay): one is thrown before any run is counted, so that no
// run is charged with them.
void ThrowOnceBeforeCounting()
{
    try {
        throw CFileException(CFileException::hardIO, 0, "");
    } catch (const CFileException&) {
    }
}

LibraryImage ThreeIcons()
{
    return LibraryBuilder()
        .Icon({ .width = 30, .height = 24, .gridWidth = 3, .gridHeight = 2 })
        .Icon({ .width = 16, .height = 16, .pixelSeed = 2, .gridWidth = 4, .gridHeight = 4 })
        .Icon({ .width = 8, .height = 8, .pixelSeed = 3 })
        .Build();
}

// An earlier output, of other bytes and another length than the new one.
std::vector<std::uint8_t> EarlierOutput()
{
    std::vector<std::uint8_t> bytes(3001);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

} // namespace

HWND const GoCommand::kOwner = reinterpret_cast<HWND>(0xD1A106);

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{" << ::testing::PrintToString(shown.text) << ", " << ::testing::PrintToString(shown.caption) << ", style 0x"
         << std::hex << shown.style << std::dec << ", owner " << shown.owner << "}";
}

FileState StateOf(const std::string& path)
{
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return ReadFileBytes(path);
}

OutputSnapshot GoCommand::Snapshot() const
{
    // A file that exists and does not open is held by the command.
    if (std::filesystem::exists(outputPath) && !std::ifstream(outputPath, std::ios::binary))
        return { false, std::nullopt, HeldLength(outputPath) };
    return { true, Output() };
}

bool ExpectOutputAsIn(const GoCommand& go, const OutputSnapshot& before)
{
    if (before.known) {
        EXPECT_EQ(go.Output(), before.state);
        return true;
    }
    FileState after = go.Output();
    EXPECT_TRUE(after.has_value());
    EXPECT_EQ(after.value_or(std::vector<std::uint8_t> {}).size(), before.heldLength);
    return false;
}

const char* DirectionName(int direction) { return direction == 0 ? "library to strip" : "strip to library"; }

const char* OutputName(bool existingOutput) { return existingOutput ? "existing output" : "new output"; }

GoCommand::GoCommand(int direction, bool existingOutput)
    : direction(direction)
    , library(ThreeIcons())
    , libraryPath(dir.File("tools.ico"))
    , stripPath(dir.File("tools.bmp"))
    , outputPath(dir.File(direction == 0 ? "out.bmp" : "out.ico"))
{
    ThrowOnceBeforeCounting();
    library.Save(libraryPath);
    if (direction == 0) {
        m_input = libraryPath;
    } else {
        // The library's own strip with every pixel changed, so that each
        // icon's rows in the output tell whether they were written.
        MessageRecorder recorder;
        EXPECT_EQ(RunConversion(0, libraryPath, stripPath, "", nullptr), ConversionOutcome::Written);
        std::vector<std::uint8_t> strip = ReadFileBytes(stripPath);
        const std::uint32_t rowsAt = strip[10] | strip[11] << 8 | strip[12] << 16 | std::uint32_t(strip[13]) << 24;
        for (std::size_t at = rowsAt; at < strip.size(); ++at)
            strip[at] ^= 0xA5;
        WriteFileBytes(stripPath, strip);
        m_input = stripPath;
        m_original = libraryPath;
    }
    if (existingOutput)
        previousOutput = EarlierOutput();
    Run();
    untouchedMessages = m_messages;
    if (existingOutput)
        EXPECT_EQ(m_messages, (std::vector<Shown> { Question(), Complete() }));
    else
        EXPECT_EQ(m_messages, std::vector<Shown> { Complete() });
    finalOutput = Output().value_or(std::vector<std::uint8_t> {});
    EXPECT_FALSE(finalOutput.empty());
}

std::vector<Shown> GoCommand::MessagesUpTo(std::size_t count, std::optional<Shown> last) const
{
    std::vector<Shown> expected(untouchedMessages.begin(), untouchedMessages.begin() + static_cast<std::ptrdiff_t>(count));
    if (last)
        expected.push_back(*last);
    return expected;
}

std::vector<std::string> GoCommand::StrayFiles() const
{
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        std::string path = entry.path().string();
        if (path != libraryPath && path != stripPath && path != outputPath)
            strays.push_back(entry.path().filename().string());
    }
    return strays;
}

void GoCommand::Run(fault_injection::AllocationRefuser refuser, fault_injection::FileFaultHook fileFaults)
{
    std::filesystem::remove(outputPath);
    if (previousOutput)
        WriteFileBytes(outputPath, *previousOutput);
    m_messages.clear();
    m_messages.reserve(8);
    m_descriptorsBefore = OpenDescriptors();
    {
        Recorder recorder(m_messages);
        ScopedMessageBoxService boxes(&recorder);
        fault_injection::ScopedFileFaults files(std::move(fileFaults));
        fault_injection::ScopedAllocationRefuser memory(std::move(refuser));
        RunGuarded(kOwner, [this] { RunConversion(direction, m_input, outputPath, m_original, kOwner); });
    }
    m_descriptorsAfter = OpenDescriptors();
}

Shown GoCommand::Warning(const std::string& text, HWND owner) { return { text, kUtilityCaption, MB_OK | MB_ICONWARNING, owner }; }

Shown GoCommand::FileReport(const std::string& text) { return { text, GetApplicationTitle(), MB_ICONERROR | MB_OK, kOwner }; }

Shown GoCommand::OutOfMemory() { return { "Out of memory.", GetApplicationTitle(), MB_ICONWARNING | MB_SYSTEMMODAL, kOwner }; }

Shown GoCommand::Complete() { return { "Conversion complete.", kUtilityCaption, MB_OK, nullptr }; }

Shown GoCommand::Question() const
{
    return { "Output file " + outputPath + " already exists.\nOverwrite?", kUtilityCaption, MB_ICONWARNING | MB_YESNO, nullptr };
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
static bool NothingLeaked() { return __lsan_do_recoverable_leak_check() == 0; }
#else
static bool NothingLeaked() { return true; }
#endif

void ExpectCleanAfterRun(const GoCommand& go, long long blocksBefore)
{
    EXPECT_TRUE(go.LibraryUntouched());
    EXPECT_EQ(go.DescriptorsLeftOpen(), 0);
    EXPECT_EQ(fault_injection::BlocksInUse(), blocksBefore);
    EXPECT_TRUE(NothingLeaked());
    EXPECT_EQ(go.StrayFiles(), std::vector<std::string> {});
    for (const CString& name : { go.libraryPath, go.stripPath, go.outputPath }) {
        CFile probe;
        EXPECT_TRUE(!std::filesystem::exists(name) || probe.Open(name.c_str(), CFile::modeRead)) << name << " is still held";
    }
}
