// Every file call of the Go command failed in turn, for both conversions,
// as SQLite's I/O-error tests do: for each kind of call and error, fail the
// first such call and check the outcome, then the second, and so on, until
// a run makes no such call any more. A short write is one of the errors.
#include "tests/faults/go_command.h"

#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <memory>

namespace {

struct FileCallSeen {
    FileCall call;
    std::string path;
    std::size_t bytes;
    long long offset;
    UINT from;
    // Open: how many opens of this path came before, this one included.
    int openOfPath;
    // Write: where in the file it writes.
    long long position;
    std::size_t messagesBefore;
    OutputSnapshot outputBefore;
};

std::vector<FileCallSeen> TraceFileCalls(GoCommand& go)
{
    std::vector<FileCallSeen> trace;
    std::map<std::string, int> opens;
    std::map<std::string, long long> positions;
    go.Run({}, [&](const FileCallInfo& c) {
        FileCallSeen seen { c.call, c.path, c.bytes, c.offset, c.from, 0, 0, go.Messages().size(), go.Snapshot() };
        long long& position = positions[seen.path];
        switch (c.call) {
        case FileCall::Open:
            seen.openOfPath = ++opens[seen.path];
            position = 0;
            break;
        case FileCall::Seek:
            position = c.from == CFile::begin ? c.offset : position + c.offset;
            break;
        case FileCall::Write:
            seen.position = position;
            position += static_cast<long long>(c.bytes);
            break;
        case FileCall::Read:
        case FileCall::Close:
            break;
        }
        trace.push_back(std::move(seen));
        return FileFault {};
    });
    return trace;
}

struct FaultKind {
    const char* name;
    FileCall call;
    int error; // 0 with a short write
};

const FaultKind kFaultKinds[] = {
    { "OpenAccessDenied", FileCall::Open, EACCES },
    { "ReadHardwareError", FileCall::Read, EIO },
    { "WriteDiskFull", FileCall::Write, ENOSPC },
    { "WriteHardwareError", FileCall::Write, EIO },
    { "WriteShort", FileCall::Write, 0 },
    { "SeekInvalid", FileCall::Seek, EINVAL },
    { "CloseHardwareError", FileCall::Close, EIO },
};

// The guard's text for the causes used here, with %1 in place.
std::string ReportText(int error, const std::string& name)
{
    switch (error) {
    case EACCES:
        return "Access to " + name + " was denied.";
    case EIO:
        return "A hardware I/O error was reported while accessing " + name + ".";
    case ENOSPC:
    case 0:
        return "Disk full while accessing " + name + ".";
    }
    ADD_FAILURE() << "no text for error " << error;
    return {};
}

constexpr const char* kUnnamed = "an unnamed file";

struct Outcome {
    std::optional<Shown> failure;
    bool completes = false;
};

// Which of the reader's three seeks a library seek is, from where it goes.
Shown ReaderSeekFailure(const GoCommand& go, long long offset)
{
    for (const IconLayout& icon : go.library.icons) {
        if (offset == static_cast<long long>(icon.headerOffset))
            return GoCommand::Warning("ReadIcons/Seeking Icon Header - Error seeking to position\n");
        if (offset == static_cast<long long>(icon.bitmapOffset))
            return GoCommand::Warning("ReadIcons/Seeking Icon Bitmap - Error seeking\n");
        if (icon.gridOffset != 0 && offset == static_cast<long long>(icon.gridOffset))
            return GoCommand::Warning("ReadIcons/Seeking Grid - Error seeking\n");
    }
    // The seek back to the start before the copy: not caught.
    return GoCommand::FileReport("Seek failed on an unnamed file");
}

Outcome OutcomeOfFailing(const GoCommand& go, const FileCallSeen& seen, const FaultKind& kind)
{
    switch (seen.call) {
    case FileCall::Open:
        if (seen.path == go.libraryPath)
            return { GoCommand::Warning("\n...Error opening file " + seen.path + ".\n", GoCommand::kOwner) };
        if (seen.path == go.stripPath)
            return { GoCommand::Warning("\n...Error opening file " + seen.path + ".\n") };
        // The existence test finds no output either way.
        if (seen.openOfPath == 1)
            return { std::nullopt, true };
        return { GoCommand::Warning("Error opening Output File") };
    case FileCall::Read:
        return { GoCommand::FileReport(ReportText(kind.error, kUnnamed)) };
    case FileCall::Write:
        return { GoCommand::FileReport(ReportText(kind.error, go.outputPath)) };
    case FileCall::Seek:
        if (seen.path == go.libraryPath)
            return { ReaderSeekFailure(go, seen.offset) };
        if (seen.path == go.outputPath)
            return { GoCommand::Warning("BuildIcoFile/Seeking Icon Bitmap - Error seeking\n") };
        return { GoCommand::FileReport("Seek failed on an unnamed file") };
    case FileCall::Close:
        return { GoCommand::FileReport(ReportText(kind.error, kUnnamed)) };
    }
    return {};
}

// A short write stores the first half of what the whole write would have.
OutputSnapshot AfterShortWrite(const std::vector<FileCallSeen>& trace, std::size_t index)
{
    const FileCallSeen& write = trace[index];
    const OutputSnapshot& next = trace.at(index + 1).outputBefore;
    auto from = static_cast<std::size_t>(write.position);
    std::size_t stored = write.bytes / 2;
    if (!write.outputBefore.known || !next.known) {
        std::uintmax_t before = write.outputBefore.known ? write.outputBefore.state.value_or(std::vector<std::uint8_t> {}).size()
                                                         : write.outputBefore.heldLength;
        return { false, std::nullopt, std::max<std::uintmax_t>(before, from + stored) };
    }
    std::vector<std::uint8_t> bytes = write.outputBefore.state.value_or(std::vector<std::uint8_t> {});
    const std::vector<std::uint8_t>& whole = next.state.value();
    bytes.resize(std::max(bytes.size(), from + stored));
    std::copy_n(whole.begin() + static_cast<std::ptrdiff_t>(from), stored, bytes.begin() + static_cast<std::ptrdiff_t>(from));
    return { true, bytes };
}

class FileFaultTest : public ::testing::TestWithParam<int> { };

TEST_P(FileFaultTest, EveryFailedCallEndsWithItsMessageAndLeavesTheFilesAsTheyShould)
{
    GoCommand go(GetParam());
    const std::vector<FileCallSeen> trace = TraceFileCalls(go);
    ASSERT_EQ(go.Messages(), std::vector<Shown> { GoCommand::Complete() });
    const long long blocksBefore = fault_injection::BlocksInUse();

    std::string counts;
    int lengthsOnly = 0;
    for (const FaultKind& kind : kFaultKinds) {
        SCOPED_TRACE(kind.name);
        int failed = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE("call " + std::to_string(n));
            auto calls = std::make_shared<int>(0);
            auto kindSeen = std::make_shared<int>(0);
            auto failedAt = std::make_shared<int>(-1);
            go.Run({}, [&kind, n, calls, kindSeen, failedAt](const FileCallInfo& c) {
                ++*calls;
                FileFault fault;
                if (c.call == kind.call && ++*kindSeen == n) {
                    *failedAt = *calls - 1;
                    if (kind.error != 0)
                        fault.error = kind.error;
                    else
                        fault.storedBytes = c.bytes / 2;
                }
                return fault;
            });
            ExpectCleanAfterRun(go, blocksBefore);
            if (*failedAt < 0) {
                EXPECT_EQ(go.Messages(), std::vector<Shown> { GoCommand::Complete() });
                EXPECT_EQ(go.Output(), FileState(go.finalOutput));
                break;
            }
            const auto index = static_cast<std::size_t>(*failedAt);
            ASSERT_LT(index, trace.size());
            const FileCallSeen& seen = trace[index];
            ASSERT_EQ(seen.call, kind.call);
            SCOPED_TRACE(seen.path);
            Outcome outcome = OutcomeOfFailing(go, seen, kind);
            if (outcome.completes || (kind.error == 0 && seen.bytes == 0)) {
                EXPECT_EQ(go.Messages(), std::vector<Shown> { GoCommand::Complete() });
                EXPECT_EQ(go.Output(), FileState(go.finalOutput));
            } else {
                std::vector<Shown> expected(seen.messagesBefore, GoCommand::Complete());
                expected.push_back(*outcome.failure);
                EXPECT_EQ(go.Messages(), expected);
                OutputSnapshot before = kind.error == 0 ? AfterShortWrite(trace, index) : seen.outputBefore;
                if (!ExpectOutputAsIn(go, before))
                    ++lengthsOnly;
            }
            ++failed;
        }
        counts += std::string(counts.empty() ? "" : ", ") + kind.name + " " + std::to_string(failed);
    }
    std::cout << "[ faults ] " << DirectionName(go.direction) << ": " << trace.size() << " file calls; failed in turn: " << counts
              << "; each ended cleanly";
    if (lengthsOnly != 0)
        std::cout << "; " << lengthsOnly << " outputs compared by length only: held open when failed";
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(BothConversions, FileFaultTest, ::testing::Values(0, 1),
    [](const auto& info) { return info.param == 0 ? std::string("LibraryToStrip") : std::string("StripToLibrary"); });

} // namespace
