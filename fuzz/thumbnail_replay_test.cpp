// Replays the committed fuzz findings (their library part) and the
// thumbnailer's seed corpus through its fuzz target's entry. Each input
// must finish quickly (under the sanitizer build: without a report), the
// reader must ask for no more memory than the conversions' replay allows,
// and a valid library must get its thumbnail.
#include "fuzz/fuzz_input.h"
#include "fuzz/thumbnail_run.h"
#include "fuzz/thumbnail_seed_corpus.h"

#include "platform/core/fault_injection.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace {

struct ThumbnailInput {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const ThumbnailInput& input, std::ostream* out) { *out << input.name << " (" << input.bytes.size() << " bytes)"; }

std::vector<ThumbnailInput> Inputs()
{
    std::vector<ThumbnailInput> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(QUINTARO_FUZZ_REGRESSIONS)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with(".") || name.ends_with(".md"))
            continue;
        // The conversions' findings hold a library and a strip; the
        // thumbnailer's (thumbnail-*) a library alone.
        std::vector<std::uint8_t> bytes = ReadFileBytes(entry.path().string());
        if (!name.starts_with("thumbnail-")) {
            std::span<const std::uint8_t> library = SplitFuzzInput(bytes).library;
            bytes.assign(library.begin(), library.end());
        }
        inputs.push_back({ "regression-" + name, std::move(bytes) });
    }
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (ThumbnailSeed& seed : MakeThumbnailSeedCorpus())
        inputs.push_back({ "seed-" + seed.name, std::move(seed.bytes) });
    return inputs;
}

std::string TestName(const testing::TestParamInfo<ThumbnailInput>& info)
{
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// The reader's records come from one allowance of 16 MiB and a few times
// the file; a request beyond this is refused and reported.
SIZE_T AllowedRequest(std::size_t inputBytes) { return (SIZE_T(17) << 20) + 64 * SIZE_T(inputBytes); }

// Inputs of a few kilobytes draw in milliseconds; this leaves room for a
// loaded machine and the sanitizers.
constexpr auto kLongestRun = std::chrono::seconds(10);

class ThumbnailReplayTest : public testing::TestWithParam<ThumbnailInput> {
};

TEST_P(ThumbnailReplayTest, FinishesWithinBoundsAndDrawsEveryValidLibrary)
{
    const ThumbnailInput& input = GetParam();
    const SIZE_T bound = AllowedRequest(input.bytes.size());
    SIZE_T largest = 0;
    ThumbnailRunReport report;
    auto start = std::chrono::steady_clock::now();
    {
        fault_injection::ScopedAllocationRefuser watch([&](SIZE_T bytes) {
            largest = std::max(largest, bytes);
            return bytes > bound;
        });
        report = DrawThumbnailOfInput(input.bytes);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, kLongestRun) << "the run took " << std::chrono::duration<double>(elapsed).count() << " s";
    EXPECT_LE(largest, bound) << "one request asked for " << largest << " bytes of an input of " << input.bytes.size();
    if (input.name.starts_with("seed-valid-")) {
        EXPECT_EQ(report.failure, thumbnail::ThumbnailFailure::None);
        EXPECT_FALSE(report.guardReported);
        EXPECT_GT(report.width, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ThumbnailReplayTest, testing::ValuesIn(Inputs()), TestName);

} // namespace
