// The Go command killed (SIGKILL, as a logout, an out-of-memory kill or a
// power cut would end it) just before each of its file calls in turn, for
// both conversions, with and without an earlier output: the output then
// holds the earlier bytes or the whole new ones, never anything between.
// Only a temporary of ours may remain, under a name that says so.
#include "tests/faults/go_command.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <regex>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

class KillTest : public ::testing::TestWithParam<std::tuple<int, bool>> { };

// Runs the command in a child process killed just before its nth file
// call; true when it was, false when it ran to its end first.
bool RunKilledAtCall(GoCommand& go, int nth)
{
    pid_t child = ::fork();
    if (child == 0) {
        auto calls = std::make_shared<int>(0);
        go.Run({}, [nth, calls](const FileCallInfo&) {
            if (++*calls == nth)
                ::raise(SIGKILL);
            return FileFault {};
        });
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
    return WIFSIGNALED(status);
}

TEST_P(KillTest, OutputIsEarlierOrWholeAndNewAtEveryKillPoint)
{
    GoCommand go(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::string temporary = "\\." + go.outputPath.substr(go.outputPath.find_last_of('/') + 1) + "\\.quintaro-[A-Za-z0-9]{6}";
    int kills = 0, earlier = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed before file call " + std::to_string(n));
        const bool killed = RunKilledAtCall(go, n);
        FileState output = go.Output();
        if (!killed) {
            EXPECT_EQ(output, FileState(go.finalOutput));
            EXPECT_EQ(go.StrayFiles(), std::vector<std::string> {});
            break;
        }
        ++kills;
        if (output == go.previousOutput)
            ++earlier;
        else
            EXPECT_EQ(output, FileState(go.finalOutput));
        for (const std::string& stray : go.StrayFiles()) {
            EXPECT_TRUE(std::regex_match(stray, std::regex(temporary))) << stray;
            std::filesystem::remove(go.dir.File(stray));
        }
        ASSERT_LT(n, 1000);
    }
    EXPECT_GT(earlier, 0);
    EXPECT_LT(earlier, kills);
    std::cout << "[ kills ] " << DirectionName(go.direction) << ", " << OutputName(go.previousOutput.has_value()) << ": killed before each of "
              << kills << " file calls; " << earlier << " times the output was as before, " << kills - earlier << " times whole and new\n";
}

INSTANTIATE_TEST_SUITE_P(BothConversions, KillTest, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == 0 ? "LibraryToStrip" : "StripToLibrary")
            + (std::get<1>(info.param) ? "OverEarlierOutput" : "AsNewOutput");
    });

} // namespace
