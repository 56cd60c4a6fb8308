// Texts cut short to fit a buffer keep whole characters.
#include "platform/core/text_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CutCase {
    const char* text;
    std::size_t limit;
    std::size_t expected;
};

class CutLengthTest : public testing::TestWithParam<CutCase> { };

TEST_P(CutLengthTest, CutsOnlyBetweenCharacters)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(CutLength(c.text, c.limit), c.expected);
}

// "é" takes two bytes, "ア" three, the emoji four.
INSTANTIATE_TEST_SUITE_P(Texts, CutLengthTest,
    testing::Values(CutCase { "plain", 3, 3 }, CutCase { "short", 10, 5 }, CutCase { "short", 5, 5 },
        CutCase { "caf\xC3\xA9", 4, 3 }, CutCase { "caf\xC3\xA9", 5, 5 }, CutCase { "caf\xC3\xA9!", 5, 5 },
        CutCase { "\xE3\x82\xA2\xE3\x82\xA2", 4, 3 }, CutCase { "\xE3\x82\xA2\xE3\x82\xA2", 5, 3 },
        CutCase { "\xE3\x82\xA2\xE3\x82\xA2", 6, 6 }, CutCase { "a\xF0\x9F\x98\x80", 1, 1 },
        CutCase { "a\xF0\x9F\x98\x80", 2, 1 }, CutCase { "a\xF0\x9F\x98\x80", 4, 1 },
        CutCase { "a\xF0\x9F\x98\x80z", 5, 5 }, CutCase { "\xC3\xA9", 0, 0 }, CutCase { "\xC3\xA9", 1, 0 },
        // Not UTF-8 (Windows-1252's "é" and "©", stray continuation
        // bytes): cut where asked.
        CutCase { "caf\xE9\xA9", 4, 4 }, CutCase { "\x80\x80\x80\x80\x80x", 4, 4 }));

} // namespace
