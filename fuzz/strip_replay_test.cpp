// Replays the strip reader's seeds through its fuzz entry: each must finish
// without a sanitizer report and, made by our own builders, be read.
#include "fuzz/strip_reader_run.h"
#include "fuzz/strip_seed_corpus.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>

// Names the seed in a failure message.
void PrintTo(const StripSeed& seed, std::ostream* out) { *out << seed.name; }

namespace {

class StripSeedTest : public ::testing::TestWithParam<StripSeed> { };

TEST_P(StripSeedTest, IsRead)
{
    StripReadReport report = ReadStripInput(GetParam().bytes);
    EXPECT_TRUE(report.read);
    EXPECT_GT(report.width * report.height, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StripSeedTest, ::testing::ValuesIn(MakeStripSeedCorpus()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
