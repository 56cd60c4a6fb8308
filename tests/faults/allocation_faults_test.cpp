// Every allocation of the Go command refused in turn, for both conversions,
// as SQLite's out-of-memory tests do: refuse the first and check the
// outcome, then the second, and so on, until a run refuses nothing. The
// global and heap blocks and every ordinary allocation (routed_operator_new)
// take part.
#include "tests/faults/go_command.h"
#include "tests/faults/routed_operator_new.h"

#include "library/icon_library_file.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <tuple>

namespace {

struct Allocation {
    bool ordinary;
    SIZE_T bytes;
    std::size_t messagesBefore;
    OutputSnapshot outputBefore;
};

std::vector<Allocation> TraceAllocations(GoCommand& go)
{
    std::vector<Allocation> trace;
    go.Run([&](SIZE_T bytes) {
        trace.push_back({ AskedByOperatorNew(), bytes, go.Messages().size(), go.Snapshot() });
        return false;
    });
    return trace;
}

// How refusing one allocation ends the command.
struct Outcome {
    std::optional<Shown> failure; // none: refused silently, or not at all
    bool completes = false; // the command got by without it
};

Outcome OutcomeOfRefusing(const GoCommand& go, const Allocation& allocation)
{
    if (allocation.ordinary)
        return { GoCommand::OutOfMemory() };
    const SIZE_T bytes = allocation.bytes;
    if (bytes == sizeof(IconHeaderRecord))
        return { GoCommand::Warning("Error while allocating memory\n") };
    for (std::size_t i = 0; i < go.library.icons.size(); ++i) {
        if (bytes == go.library.icons[i].gridBytes)
            return { GoCommand::Warning("Error while allocating memory\n") };
        if (bytes == go.library.BitmapBlockOf(i).size())
            return {}; // the reader refuses the library without a word
    }
    if (go.direction == 0 && bytes == go.finalOutput.size())
        return { GoCommand::OutOfMemory() }; // the strip buffer
    if (go.direction == 1 && bytes == 100000)
        return { std::nullopt, true }; // the copy buffer: 90000 bytes do
    if (go.direction == 1 && bytes == 32 * 48 + 100)
        return { GoCommand::Warning("Unable to allocate memory to read BMP file.") };
    ADD_FAILURE() << "an allocation of " << bytes << " bytes that no rule expects";
    return {};
}

class AllocationFaultTest : public ::testing::TestWithParam<std::tuple<int, bool>> { };

TEST_P(AllocationFaultTest, EveryRefusalEndsWithItsMessageAndLeavesNothingBehind)
{
    GoCommand go(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::vector<Allocation> trace = TraceAllocations(go);
    ASSERT_EQ(go.Messages(), go.untouchedMessages);
    const long long blocksBefore = fault_injection::BlocksInUse();

    std::size_t refusals = 0, lengthsOnly = 0;
    for (std::size_t n = 1;; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        auto refused = std::make_shared<bool>(false);
        auto countdown = fault_injection::RefuseNth(static_cast<int>(n));
        go.Run([countdown, refused](SIZE_T bytes) {
            bool refuse = countdown(bytes);
            *refused = *refused || refuse;
            return refuse;
        });
        ExpectCleanAfterRun(go, blocksBefore);
        if (!*refused) {
            EXPECT_EQ(go.Messages(), go.untouchedMessages);
            EXPECT_EQ(go.Output(), FileState(go.finalOutput));
            break;
        }
        ASSERT_LE(n, trace.size());
        const Allocation& allocation = trace[n - 1];
        SCOPED_TRACE((allocation.ordinary ? "ordinary, " : "block, ") + std::to_string(allocation.bytes) + " bytes");
        Outcome outcome = OutcomeOfRefusing(go, allocation);
        if (outcome.completes) {
            EXPECT_EQ(go.Messages(), go.untouchedMessages);
            EXPECT_EQ(go.Output(), FileState(go.finalOutput));
        } else {
            EXPECT_EQ(go.Messages(), go.MessagesUpTo(allocation.messagesBefore, outcome.failure));
            if (!ExpectOutputAsIn(go, allocation.outputBefore))
                ++lengthsOnly;
        }
        ++refusals;
    }
    EXPECT_EQ(refusals, trace.size());
    std::size_t ordinary = std::count_if(trace.begin(), trace.end(), [](const Allocation& a) { return a.ordinary; });
    std::cout << "[ faults ] " << DirectionName(go.direction) << ", " << OutputName(go.previousOutput.has_value()) << ": " << refusals << " allocation points refused in turn ("
              << trace.size() - ordinary << " global or heap blocks, " << ordinary << " ordinary), each ended cleanly";
    if (lengthsOnly != 0)
        std::cout << "; " << lengthsOnly << " outputs compared by length only: held open when refused";
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(BothConversions, AllocationFaultTest, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == 0 ? "LibraryToStrip" : "StripToLibrary")
            + (std::get<1>(info.param) ? "OverEarlierOutput" : "AsNewOutput");
    });

} // namespace
