// A strip converted back unchanged gives a file identical to its library,
// whatever the library's shape.
#include "convert/run_conversion.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// One library layout to round-trip: a name for test names and output, and a function that builds
// the layout afresh for each test.
struct Shape {
    const char* name;
    std::function<LibraryImage()> build;
};

// Lets gtest print a shape by its name rather than by its bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Builds two icons but sets the header's count to three and links icon 1's next offset back to
// icon 0, so walking the chain visits 0, 1 and then 0 again. The copy must still match the file
// byte for byte.
LibraryImage ChainVisitingOneRecordTwice()
{
    LibraryImage image = LibraryBuilder().Icon({ .width = 12, .height = 6, .gridWidth = 2, .gridHeight = 2 }).Icon({ .width = 5, .height = 3 }).Build();
    image.Header().nIcons = 3;
    // 0 -> 1 -> 0 again.
    image.IconHeaderOf(1).dwNextOffset = std::uint32_t(image.icons[0].headerOffset);
    return image;
}

// Pads the one-icon file with 0x77 bytes up to 200000 in all, so the copy has to carry a long tail
// beyond the icon's data unchanged.
LibraryImage ExactlyTwoCopyBuffers()
{
    LibraryImage image = LibraryBuilder().Icon({ .width = 16, .height = 16 }).Build();
    image.bytes.resize(200000, 0x77);
    return image;
}

const Shape kShapes[] = {
    { "OneIcon", [] { return LibraryBuilder().Icon({ .width = 32, .height = 32 }).Build(); } },
    { "WidthsNotMultiplesOfFour",
        [] {
            return LibraryBuilder()
                .Icons({ { .width = 30, .height = 24 }, { .width = 7, .height = 5, .pixelSeed = 2 }, { .width = 1, .height = 1, .pixelSeed = 3 },
                    { .width = 33, .height = 2, .pixelSeed = 4 } })
                .Build();
        } },
    { "DifferentColourTables",
        [] {
            return LibraryBuilder()
                .Icon({ .width = 16, .height = 16, .paletteSeed = 1 })
                .Icon({ .width = 16, .height = 8, .clrUsed = 16, .paletteSeed = 2 })
                .Icon({ .width = 4, .height = 4, .clrUsed = 300, .paletteSeed = 3 })
                .Build();
        } },
    { "WithAndWithoutGrids",
        [] {
            // Mixes a grid, no grid and a negative grid size, and adds 33 trailing bytes after the
            // icons, which must also survive the round trip.
            return LibraryBuilder()
                .Icon({ .width = 16, .height = 16, .gridWidth = 16, .gridHeight = 16 })
                .Icon({ .width = 24, .height = 24 })
                .Icon({ .width = 8, .height = 8, .gridWidth = -2, .gridHeight = -3 })
                .Trailing(33)
                .Build();
        } },
    { "IconOfHeightZero", [] { return LibraryBuilder().Icon({ .width = 9, .height = 0 }).Icon({ .width = 9, .height = 9 }).Build(); } },
    // Icons without columns: a strip of width 0, as many rows as they have, no pixel bytes.
    { "IconsOfWidthZero",
        [] { return LibraryBuilder().Icon({ .width = 0, .height = 5 }).Icon({ .width = 0, .height = 0 }).Icon({ .width = 0, .height = 3 }).Build(); } },
    { "ChainVisitingOneRecordTwice", ChainVisitingOneRecordTwice },
    { "ExactlyTwoCopyBuffers", ExactlyTwoCopyBuffers },
};

class RoundTripTest : public ::testing::TestWithParam<Shape> { };

// Converts the library to a strip in mode 0, then converts the strip back in mode 1, passing the
// original library as the third argument. The copy must equal the built bytes, and each run adds
// one "Conversion complete." message.
TEST_P(RoundTripTest, UnchangedStripGivesAnIdenticalLibrary)
{
    TempDir dir;
    MessageRecorder messages;
    std::string library = dir.File("icons.ico");
    std::string strip = dir.File("icons.bmp");
    std::string copy = dir.File("copy.ico");
    LibraryImage image = GetParam().build();
    image.Save(library);

    // On failure, the recorded messages are printed to show why the run did not write.
    ASSERT_EQ(RunConversion(0, library, strip, "", nullptr), ConversionOutcome::Written) << testing::PrintToString(messages.Texts());
    ASSERT_EQ(RunConversion(1, strip, copy, library, nullptr), ConversionOutcome::Written) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(ReadFileBytes(copy), image.bytes);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Conversion complete.", "Conversion complete." }));
}

// Test names are taken from the shape names, so each must stay a valid gtest name made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, RoundTripTest, ::testing::ValuesIn(kShapes), [](const auto& info) { return std::string(info.param.name); });

} // namespace
