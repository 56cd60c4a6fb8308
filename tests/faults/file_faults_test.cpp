// Every file call of the Go command failed in turn, for both conversions,
// as SQLite's I/O-error tests do: for each kind of call and error, fail the
// first such call and check the outcome, then the second, and so on, until
// a run makes no such call any more. A short write is one of the errors.
// Each runs once with no output before it and once over an earlier output,
// which must come out byte for byte as it was unless the new one took its
// place whole.
#include "tests/faults/go_command.h"

#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <memory>
#include <tuple>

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
};

std::vector<FileCallSeen> TraceFileCalls(GoCommand& go)
{
    std::vector<FileCallSeen> trace;
    std::map<std::string, int> opens;
    std::map<std::string, long long> positions;
    go.Run({}, [&](const FileCallInfo& c) {
        FileCallSeen seen { c.call, c.path, c.bytes, c.offset, c.from, 0, 0, go.Messages().size() };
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
        case FileCall::Sync:
        case FileCall::Rename:
        case FileCall::SyncFolder:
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
    { "SyncHardwareError", FileCall::Sync, EIO },
    { "RenameAccessDenied", FileCall::Rename, EACCES },
    { "SyncFolderHardwareError", FileCall::SyncFolder, EIO },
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
    case FileCall::Sync:
    case FileCall::Rename:
    case FileCall::SyncFolder:
        return { GoCommand::FileReport(ReportText(kind.error, go.outputPath)) };
    }
    return {};
}

// Where the new output takes the place of the old one; calls after it find
// the new output whole in place.
std::size_t RenameIndex(const std::vector<FileCallSeen>& trace)
{
    auto rename = std::find_if(trace.begin(), trace.end(), [](const FileCallSeen& seen) { return seen.call == FileCall::Rename; });
    EXPECT_NE(rename, trace.end());
    return static_cast<std::size_t>(rename - trace.begin());
}

using Setting = std::tuple<int, bool>;

std::string SettingName(const ::testing::TestParamInfo<Setting>& info)
{
    return std::string(std::get<0>(info.param) == 0 ? "LibraryToStrip" : "StripToLibrary")
        + (std::get<1>(info.param) ? "OverEarlierOutput" : "AsNewOutput");
}

class FileFaultTest : public ::testing::TestWithParam<Setting> { };

TEST_P(FileFaultTest, EveryFailedCallEndsWithItsMessageAndLeavesTheOutputOldOrWholeAndNew)
{
    GoCommand go(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::vector<FileCallSeen> trace = TraceFileCalls(go);
    ASSERT_EQ(go.Messages(), go.untouchedMessages);
    const std::size_t renameIndex = RenameIndex(trace);
    const long long blocksBefore = fault_injection::BlocksInUse();

    std::string counts;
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
                EXPECT_EQ(go.Messages(), go.untouchedMessages);
                EXPECT_EQ(go.Output(), FileState(go.finalOutput));
                break;
            }
            const auto index = static_cast<std::size_t>(*failedAt);
            ASSERT_LT(index, trace.size());
            const FileCallSeen& seen = trace[index];
            ASSERT_EQ(seen.call, kind.call);
            SCOPED_TRACE(seen.path);
            Outcome outcome = OutcomeOfFailing(go, seen, kind);
            if (outcome.completes) {
                // The existence test failed: the output counts as absent, so
                // it is replaced without a question.
                EXPECT_EQ(go.Messages(), std::vector<Shown> { GoCommand::Complete() });
                EXPECT_EQ(go.Output(), FileState(go.finalOutput));
            } else if (kind.error == 0 && seen.bytes == 0) {
                EXPECT_EQ(go.Messages(), go.untouchedMessages);
                EXPECT_EQ(go.Output(), FileState(go.finalOutput));
            } else {
                EXPECT_EQ(go.Messages(), go.MessagesUpTo(seen.messagesBefore, outcome.failure));
                EXPECT_EQ(go.Output(), index > renameIndex ? FileState(go.finalOutput) : go.previousOutput);
            }
            ++failed;
        }
        counts += std::string(counts.empty() ? "" : ", ") + kind.name + " " + std::to_string(failed);
    }
    std::cout << "[ faults ] " << DirectionName(go.direction) << ", " << OutputName(go.previousOutput.has_value()) << ": "
              << trace.size() << " file calls; failed in turn: " << counts << "; each ended cleanly\n";
}

// The new bytes are synced before they take the output's name, and the
// folder after; nothing is written to them once synced.
TEST_P(FileFaultTest, NewOutputIsSyncedBeforeItTakesTheNameAndItsFolderAfter)
{
    GoCommand go(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::vector<FileCallSeen> trace = TraceFileCalls(go);
    std::vector<FileCall> commit;
    std::size_t lastWrite = 0, sync = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].path != go.outputPath)
            continue;
        if (trace[i].call == FileCall::Write)
            lastWrite = i;
        if (trace[i].call == FileCall::Sync)
            sync = i;
        // What follows the last open, the replacement's.
        if (trace[i].call == FileCall::Open)
            commit.clear();
        else if (trace[i].call != FileCall::Write && trace[i].call != FileCall::Seek)
            commit.push_back(trace[i].call);
    }
    EXPECT_EQ(commit, (std::vector<FileCall> { FileCall::Sync, FileCall::Close, FileCall::Rename, FileCall::SyncFolder }));
    EXPECT_LT(lastWrite, sync);
    EXPECT_GT(lastWrite, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothConversions, FileFaultTest, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()), SettingName);

} // namespace
