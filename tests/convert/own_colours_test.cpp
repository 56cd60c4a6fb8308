// The strip of own colours: every icon in its own table's colours, and back
// by colour against each icon's own table, byte for byte when unedited.
#include "strip_formats/colour_strip_decoder.h"
#include "convert/colour_strip_layout.h"
#include "strip_formats/png_codec.h"
#include "strip_formats/png_colour_writer.h"
#include "convert/run_conversion.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/random_library.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Colour {
    std::uint8_t red, green, blue;
    friend bool operator==(const Colour&, const Colour&) = default;
};

void PrintTo(const Colour& c, std::ostream* out) { *out << "(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")"; }

constexpr Colour kMagenta { 255, 0, 255 };
constexpr Colour kBlack { 0, 0, 0 };

// The colour of index `index` in the table of `spec`, magenta beyond it.
Colour TableColour(const IconSpec& spec, std::uint8_t index)
{
    Bytes table = PaletteFor(spec);
    if (std::size_t(index) * 4 >= table.size())
        return kMagenta;
    return { table[4 * index + 2], table[4 * index + 1], table[4 * index] };
}

std::uint32_t Le32(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t(b.at(at + 3)) << 24; }

// A 24-bit bottom-up BMP's pixel at x and stored row `row`.
struct ColourBmp {
    Bytes bytes;
    std::uint32_t Width() const { return Le32(bytes, 18); }
    std::size_t At(std::size_t x, std::size_t row) const { return 54 + row * 3 * Width() + 3 * x; }
    Colour Pixel(std::size_t x, std::size_t row) const
    {
        std::size_t at = At(x, row);
        return { bytes.at(at + 2), bytes.at(at + 1), bytes.at(at) };
    }
    void Paint(std::size_t x, std::size_t row, const Colour& c)
    {
        std::size_t at = At(x, row);
        bytes.at(at) = c.blue;
        bytes.at(at + 1) = c.green;
        bytes.at(at + 2) = c.red;
    }
};

ConversionOptions OwnColoursOut(bool png)
{
    ConversionOptions options;
    options.ownColours = true;
    if (png)
        options.encodeColourStrip = conversion::EncodeColourPng;
    return options;
}

ConversionOptions OwnColoursBack()
{
    ConversionOptions options;
    options.ownColours = true;
    options.decodeStrip = conversion::DecodeColourStrip;
    return options;
}

class OwnColoursTest : public ::testing::Test {
protected:
    // Icon 1: 30 x 24, its own table; icon 2: 16 x 16, a table of 16
    // entries (its pixels reach far beyond); icon 3: width 0, 3 rows.
    const std::vector<IconSpec> specs = { { .width = 30, .height = 24, .paletteSeed = 1, .pixelSeed = 1 },
        { .width = 16, .height = 16, .clrUsed = 16, .paletteSeed = 2, .pixelSeed = 2 }, { .width = 0, .height = 3, .paletteSeed = 3 } };

    void SetUp() override
    {
        library = LibraryBuilder().Icons(specs).Build();
        library.Save(original);
    }

    std::uint8_t IndexAt(std::size_t icon, std::size_t row, std::size_t x) const
    {
        return library.bytes.at(library.icons[icon].rowsOffset + row * library.icons[icon].rowBytes + x);
    }

    TempDir dir;
    MessageRecorder messages;
    LibraryImage library;
    std::string original = dir.File("icons.ico");
    std::string strip = dir.File("icons.bmp");
    std::string output = dir.File("back.ico");
};

TEST_F(OwnColoursTest, StripShowsEveryIconInItsOwnTablesColours)
{
    ASSERT_EQ(RunConversion(0, original, strip, "", nullptr, OwnColoursOut(false)), ConversionOutcome::Written);
    ColourBmp bmp { ReadFileBytes(strip) };
    // 24 + 16 + 3 rows of 32 pixels, 3 bytes each: the ordinary strip's layout.
    ASSERT_EQ(bmp.bytes.size(), 54u + 32 * 43 * 3);
    EXPECT_EQ(bmp.bytes[0], 'B');
    EXPECT_EQ(bmp.bytes[1], 'M');
    EXPECT_EQ(Le32(bmp.bytes, 2), bmp.bytes.size());
    EXPECT_EQ(Le32(bmp.bytes, 10), 54u);
    EXPECT_EQ(Le32(bmp.bytes, 14), 40u);
    EXPECT_EQ(Le32(bmp.bytes, 18), 32u);
    EXPECT_EQ(Le32(bmp.bytes, 22), 43u);
    EXPECT_EQ(bmp.bytes[28], 24);
    EXPECT_EQ(Le32(bmp.bytes, 30), 0u);
    EXPECT_EQ(Le32(bmp.bytes, 34), 32u * 43 * 3);

    std::size_t storedRow = 0;
    std::uint64_t beyond = 0;
    for (std::size_t icon = 0; icon < specs.size(); ++icon) {
        for (std::size_t row = 0; row < std::size_t(specs[icon].height); ++row, ++storedRow) {
            for (std::size_t x = 0; x < 32; ++x) {
                bool inside = x < std::size_t(specs[icon].width);
                Colour expected = inside ? TableColour(specs[icon], IndexAt(icon, row, x)) : kBlack;
                beyond += inside && expected == kMagenta;
                ASSERT_EQ(bmp.Pixel(x, storedRow), expected) << "icon " << icon + 1 << ", row " << row << ", x " << x;
            }
        }
    }
    ASSERT_GT(beyond, 0u) << "icon 2's pixels beyond its table of 16";
    EXPECT_EQ(messages.Texts(),
        (std::vector<std::string> { "Note: " + std::to_string(beyond)
                + " pixels, the first of them in icon 2, have a colour index beyond their icon's colour table; the strip shows them in "
                  "magenta (red 255, green 0, blue 255), and converting back keeps their indices while they keep that colour.",
            "Conversion complete." }));
}

// Every random library the ordinary strip converts comes back byte for byte
// through the strip of own colours, as a BMP and as a PNG.
TEST(OwnColoursRoundTrip, RandomLibrariesComeBackByteForByte)
{
    TempDir dir;
    MessageRecorder messages;
    for (bool png : { false, true }) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (png ? ", PNG" : ", BMP"));
            LibraryImage library = RandomLibrary(seed);
            const std::string original = dir.File("random.ico");
            const std::string ordinary = dir.File("ordinary.bmp");
            const std::string strip = dir.File(png ? "own.png" : "own.bmp");
            const std::string back = dir.File("back.ico");
            for (const std::string& file : { ordinary, strip, back })
                std::filesystem::remove(file);
            library.Save(original);
            ASSERT_EQ(RunConversion(0, original, ordinary, "", nullptr), ConversionOutcome::Written)
                << "the ordinary strip must take every random library";
            messages.Clear();
            ASSERT_EQ(RunConversion(0, original, strip, "", nullptr, OwnColoursOut(png)), ConversionOutcome::Written)
                << testing::PrintToString(messages.Texts());
            ASSERT_EQ(RunConversion(1, strip, back, original, nullptr, OwnColoursBack()), ConversionOutcome::Written)
                << testing::PrintToString(messages.Texts());
            ASSERT_TRUE(ReadFileBytes(back) == library.bytes);
        }
    }
}

TEST_F(OwnColoursTest, PaintedColoursOfTheIconsOwnTableComeBackAsTheirFirstIndices)
{
    ASSERT_EQ(RunConversion(0, original, strip, "", nullptr, OwnColoursOut(false)), ConversionOutcome::Written);
    ColourBmp bmp { ReadFileBytes(strip) };
    Bytes expected = library.bytes;
    // Icon 1's table repeats every 64 entries: index 70's colour is index 6's.
    bmp.Paint(3, 2, TableColour(specs[0], 70));
    expected.at(library.icons[0].rowsOffset + 2 * 32 + 3) = 6;
    // Icon 2 (stored rows 24-39), row 5, x 7: its own table's entry 9.
    bmp.Paint(7, 24 + 5, TableColour(specs[1], 9));
    expected.at(library.icons[1].rowsOffset + 5 * 16 + 7) = 9;
    // An unchanged pixel of a colour that the table holds twice keeps its
    // index (row 0, x 11 of icon 1 has an index above 63), and so does a
    // pixel shown in magenta for an index beyond its table.
    ASSERT_GE(IndexAt(0, 0, 11), 64);
    WriteFileBytes(strip, bmp.bytes);

    ASSERT_EQ(RunConversion(1, strip, output, original, nullptr, OwnColoursBack()), ConversionOutcome::Written)
        << testing::PrintToString(messages.Texts());
    EXPECT_TRUE(ReadFileBytes(output) == expected);
}

TEST_F(OwnColoursTest, ColourOfAnotherIconsTableIsRefusedNamingTheIconAndCreatesNoOutput)
{
    ASSERT_EQ(RunConversion(0, original, strip, "", nullptr, OwnColoursOut(false)), ConversionOutcome::Written);
    ColourBmp bmp { ReadFileBytes(strip) };
    // Icon 1's colours that icon 2's table of 16 lacks, on two pixels of
    // icon 2: x 4 of its row 10 (stored row 34, y = 42 - 34 = 8) and x 9
    // of its row 2 (stored row 26, y = 16); and one that icon 1 lacks on
    // icon 1, lower down (stored row 1, y = 41).
    const Colour foreign = TableColour(specs[0], 40);
    bmp.Paint(4, 34, foreign);
    bmp.Paint(9, 26, foreign);
    bmp.Paint(0, 1, { 1, 2, 3 });
    WriteFileBytes(strip, bmp.bytes);
    messages.Clear();

    EXPECT_EQ(RunConversion(1, strip, output, original, nullptr, OwnColoursBack()), ConversionOutcome::Failed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string> { "Bitmap file has 3 pixels in colours that their icon's own colour table does not hold, "
                                                           "the first in icon 2 at x = 4, y = 8 (from the top-left corner, counting from 0).  "
                                                           "Unable to convert." });
    EXPECT_FALSE(std::filesystem::exists(output)) << "a refusal creates no output";
}

// A strip of colours cut short is read no further than the file holds.
TEST_F(OwnColoursTest, StripCutShortIsRefusedAndCreatesNoOutput)
{
    ASSERT_EQ(RunConversion(0, original, strip, "", nullptr, OwnColoursOut(false)), ConversionOutcome::Written);
    Bytes bytes = ReadFileBytes(strip);
    bytes.resize(bytes.size() - 1);
    WriteFileBytes(strip, bytes);
    messages.Clear();

    EXPECT_EQ(RunConversion(1, strip, output, original, nullptr, OwnColoursBack()), ConversionOutcome::Failed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string> { "Bitmap file cannot be read: it is shorter than its header says.  Unable to convert." });
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(OwnColoursMeasure, StripOfColoursFitsTheBmpHeadersOrIsRefused)
{
    conversion::ColourStripLayout layout {};
    ASSERT_TRUE(conversion::MeasureColourStrip(conversion::LayoutOf(30, 43, 1024), layout));
    EXPECT_EQ(layout.width, 32u);
    EXPECT_EQ(layout.rowBytes, 96u);
    EXPECT_EQ(layout.fileBytes, 54u + 96 * 43);
    // The largest picture whose file bfSize still holds, and one row more.
    const std::uint64_t width = 65536;
    const std::uint64_t rows = (std::uint64_t(UINT32_MAX) - 54) / (3 * width);
    EXPECT_TRUE(conversion::MeasureColourStrip(conversion::LayoutOf(width, rows, 1024), layout));
    EXPECT_FALSE(conversion::MeasureColourStrip(conversion::LayoutOf(width, rows + 1, 1024), layout));
}

// A PNG strip is encoded before the output is touched: a library whose
// first table cannot be a PNG palette leaves an existing file as it was.
TEST(PngStripRefusal, LeavesAnExistingOutputAsItWas)
{
    TempDir dir;
    MessageRecorder messages;
    messages.Answer(IDYES);
    LibraryBuilder().Icon({ .width = 8, .height = 8, .clrUsed = 4 }).Build().Save(dir.File("small-table.ico"));
    const Bytes before = { 'k', 'e', 'e', 'p' };
    WriteFileBytes(dir.File("strip.png"), before);
    ConversionOptions png;
    png.encodeStrip = conversion::EncodePng;

    EXPECT_EQ(RunConversion(0, dir.File("small-table.ico"), dir.File("strip.png"), "", nullptr, png), ConversionOutcome::Failed);
    EXPECT_EQ(RunConversion(0, dir.File("small-table.ico"), dir.File("new.png"), "", nullptr, png), ConversionOutcome::Failed);
    const std::string refusal = "The first icon's colour table cannot be the palette of a PNG picture.  Unable to convert.";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { refusal, refusal })) << "no overwrite question";
    EXPECT_EQ(ReadFileBytes(dir.File("strip.png")), before);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.png")));
}

// When the encoder itself fails, the message says so rather than blaming
// the colour table.
TEST(PngStripRefusal, FailingEncoderIsNamed)
{
    TempDir dir;
    MessageRecorder messages;
    LibraryBuilder().Icon({ .width = 8, .height = 8 }).Build().Save(dir.File("lib.ico"));
    ConversionOptions failing;
    failing.encodeStrip = [](std::span<const unsigned char>, const conversion::StripLayout&, std::vector<unsigned char>&) {
        return conversion::EncodeFailure::EncoderFailed;
    };

    EXPECT_EQ(RunConversion(0, dir.File("lib.ico"), dir.File("strip.png"), "", nullptr, failing), ConversionOutcome::Failed);
    EXPECT_EQ(messages.Texts(),
        std::vector<std::string> { "The PNG encoder could not write the strip as a PNG picture.  Unable to convert." });
    EXPECT_FALSE(std::filesystem::exists(dir.File("strip.png")));
}

} // namespace
