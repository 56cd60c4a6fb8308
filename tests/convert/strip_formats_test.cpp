// The command line's strip reader on its own: BMP files of every common
// form made here, one field at a time; PNG pictures from our own writer;
// and the peer BMP suite, checked against Pillow's reading (on Linux, where
// Pillow runs).
#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/png_codec.h"
#include "platform/core/fault_injection.h"
#include "platform/core/memory.h"
#ifndef _WIN32
#include "tests/convert/pillow_reading.h"
#endif
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

using namespace conversion;
using namespace bmp_builder;

namespace {

namespace fs = std::filesystem;
using bmp_builder::Bytes;

// Copies the three channels of a builder colour into the decoder's Rgb.
Rgb RgbOf(const Colour& c) { return { c.red, c.green, c.blue }; }

// What a reader makes of colour `index` stored with `bitCount` bits: 16-bit
// pixels keep 5, 6 and 5 bits, scaled back to 0-255.
Rgb StoredColour(std::uint8_t index, unsigned bitCount)
{
    // Other depths keep the colour exactly. At 16 bits, red 200 keeps 200 >> 3 = 25 and reads back
    // as 25 * 255 / 31 = 205; green 200 keeps 50 of 63 and reads back as 202.
    Rgb c = RgbOf(ColourOf(index));
    if (bitCount != 16)
        return c;
    return { static_cast<std::uint8_t>((c.red >> 3) * 255 / 31), static_cast<std::uint8_t>((c.green >> 2) * 255 / 63),
        static_cast<std::uint8_t>((c.blue >> 3) * 255 / 31) };
}

// The colour and alpha of the picture's pixel x, y (y from the top).
struct Pixel {
    Rgb colour;
    std::uint8_t alpha;
    // Defaulted equality over colour and alpha lets EXPECT_EQ compare whole pixels and print both.
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

Pixel PixelOf(const StripPicture& picture, std::uint64_t x, std::uint64_t y)
{
    // Rows are stored bottom-up, so y from the top maps to row height - 1 - y: in a picture 4 rows
    // high, y 0 is row 3.
    const unsigned char* row = picture.Row(picture.height - 1 - y);
    if (picture.indexed)
        return { picture.table.at(row[x]), 255 };
    // Other pictures hold four bytes per pixel, in blue, green, red, alpha order.
    const unsigned char* p = row + 4 * x;
    return { { p[2], p[1], p[0] }, p[3] };
}

// The strip a library needs: its width rounds up to a multiple of 4.
StripLayout Needs(std::uint64_t width, std::uint64_t height) { return LayoutOf(width, height, 0); }

// One BMP form: a test name, the builder spec that differs from the default, and the form text the
// decoder must report.
struct FormCase {
    const char* name;
    BmpSpec spec;
    const char* form;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

// Each entry changes as few spec fields as it can from the default, which is a 40-byte header, 8
// bits per pixel, uncompressed and bottom-up.
const FormCase kForms[] = {
    { "Core8Bit", { .headerBytes = 12 }, "BMP, 12-byte header, 8 bits per pixel, uncompressed" },
    { "Info1Bit", { .bitCount = 1 }, "BMP, 40-byte header, 1 bits per pixel, uncompressed" },
    { "Info4Bit", { .bitCount = 4 }, "BMP, 40-byte header, 4 bits per pixel, uncompressed" },
    { "Info8Bit", {}, "BMP, 40-byte header, 8 bits per pixel, uncompressed" },
    { "V4Header8Bit", { .headerBytes = 108 }, "BMP, 108-byte header, 8 bits per pixel, uncompressed" },
    { "V5Header8Bit", { .headerBytes = 124 }, "BMP, 124-byte header, 8 bits per pixel, uncompressed" },
    { "TopDown8Bit", { .topDown = true }, "BMP, 40-byte header, 8 bits per pixel, uncompressed, top-down" },
    // bfOffBits locates the rows, whatever lies between.
    { "RowsBehindAGap", { .gapBeforeRows = 37 }, "BMP, 40-byte header, 8 bits per pixel, uncompressed" },
    { "Rle8WithEscapes", { .compression = 1, .rleStream = Rle8Stream() }, "BMP, 40-byte header, 8 bits per pixel, RLE8" },
    { "Rle4WithEscapes", { .bitCount = 4, .compression = 2, .rleStream = Rle4Stream() }, "BMP, 40-byte header, 4 bits per pixel, RLE4" },
    { "BitFields16", { .bitCount = 16, .compression = 3, .masks = { 0xF800, 0x07E0, 0x001F } }, "BMP, 40-byte header, 16 bits per pixel, bit fields" },
    { "Colours24", { .bitCount = 24 }, "BMP, 40-byte header, 24 bits per pixel, uncompressed" },
    // Without an alpha mask the fourth byte means nothing.
    { "Colours32", { .bitCount = 32 }, "BMP, 40-byte header, 32 bits per pixel, uncompressed" },
    { "BitFields32In52ByteHeader", { .headerBytes = 52, .bitCount = 32, .compression = 3, .masks = { 0xFF0000, 0xFF00, 0xFF } },
        "BMP, 52-byte header, 32 bits per pixel, bit fields" },
    { "AlphaMaskIn56ByteHeader", { .headerBytes = 56, .bitCount = 32, .compression = 3, .masks = { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 } },
        "BMP, 56-byte header, 32 bits per pixel, bit fields" },
    { "AlphaMaskIn124ByteHeader", { .headerBytes = 124, .bitCount = 32, .compression = 3, .masks = { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 } },
        "BMP, 124-byte header, 32 bits per pixel, bit fields" },
};

class BmpFormTest : public ::testing::TestWithParam<FormCase> { };

TEST_P(BmpFormTest, ReadsEveryPixelInItsColour)
{
    const FormCase& c = GetParam();
    Bytes file = MakeBmp(c.spec);
    StripPicture picture;
    // The strip needed is 4 columns by kHeight rows, so every form must be at least that big.
    StripRefusal refusal = DecodeAnyStrip(file, Needs(4, kHeight), picture);
    ASSERT_FALSE(refusal) << StripRefusalText(refusal);
    EXPECT_EQ(picture.form, c.form);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    // Depths up to 8 stay indexed; 16, 24 and 32 bits are expanded to four bytes a pixel.
    EXPECT_EQ(picture.indexed, c.spec.bitCount <= 8);
    // Every pixel must carry alpha 0x80 when the spec has an alpha mask and 255 otherwise, so the
    // fourth byte of Colours32 is ignored.
    std::uint8_t alpha = c.spec.masks[3] != 0 ? 0x80 : 255;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            // Run-length forms take their expected indices from the tables that match their
            // streams; the others take them from IndexAt for their depth.
            std::uint8_t index = c.spec.compression == 1 ? kRle8Indices[y][x]
                : c.spec.compression == 2                ? kRle4Indices[y][x]
                                                         : IndexAt(x, y, c.spec.bitCount);
            EXPECT_EQ(PixelOf(picture, x, y), (Pixel { StoredColour(index, c.spec.bitCount), alpha })) << "x " << x << ", y " << y;
        }
    }
}

// Test names come from each case's name, as in
// Forms/BmpFormTest.ReadsEveryPixelInItsColour/Core8Bit.
INSTANTIATE_TEST_SUITE_P(Forms, BmpFormTest, ::testing::ValuesIn(kForms), [](const auto& info) { return std::string(info.param.name); });

// The file is built by a function, so each case makes its bytes only when its test runs.
struct RefusalCase {
    const char* name;
    std::function<Bytes()> file;
    const char* text;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Takes its own copy and overwrites one 32-bit field. The offsets used follow the BMP layout: 2 is
// bfSize, 14 biSize, 18 the width, 22 the height, 34 biSizeImage and 46 biClrUsed.
Bytes Changed(Bytes file, std::size_t at, std::uint32_t value)
{
    Put32(file, at, value);
    return file;
}

constexpr const char* kRunPast = "Bitmap file cannot be read: a run of its compressed rows reaches past the picture.  Unable to convert.";

// RLE8 streams are pairs. A count and an index make a run; 0 0 ends a row, 0 1 ends the picture, 0
// 2 dx dy jumps, and 0 n starts n literal indices padded to an even length. So the cases give a
// run of 6, a run of 3 then 3 literals, three row ends before a run, and a jump 9 columns right,
// each expected to land beyond the picture. IndexBeyondTheTable declares a table of only 4
// entries.
const RefusalCase kRefusals[] = {
    { "NeitherBmpNorPng", [] { return Bytes { 'G', 'I', 'F', '8', '9', 'a', 0, 0 }; },
        "Bitmap file is neither a BMP nor a PNG picture.  Unable to convert." },
    { "RunPastTheRow", [] { return MakeBmp({ .compression = 1, .rleStream = { 6, 1, 0, 1 } }); }, kRunPast },
    { "LiteralPastTheRow", [] { return MakeBmp({ .compression = 1, .rleStream = { 3, 1, 0, 3, 1, 2, 3, 0 } }); }, kRunPast },
    { "RunAboveTheTopRow", [] { return MakeBmp({ .compression = 1, .rleStream = { 0, 0, 0, 0, 0, 0, 1, 1 } }); }, kRunPast },
    { "JumpPastThePicture", [] { return MakeBmp({ .compression = 1, .rleStream = { 0, 2, 9, 0, 0, 1 } }); },
        "Bitmap file cannot be read: a jump in its compressed rows reaches past the picture.  Unable to convert." },
    // biSizeImage 0: only the rows themselves tell.
    { "RowsCutShort", [] { Bytes f = Changed(MakeBmp({}), 34, 0); f.resize(f.size() - 1); return Changed(f, 2, std::uint32_t(f.size())); },
        "Bitmap file cannot be read: its pixel rows are cut short.  Unable to convert." },
    { "FileShorterThanItsHeaderSays", [] { Bytes f = MakeBmp({}); return Changed(f, 2, std::uint32_t(f.size() + 1)); },
        "Bitmap file cannot be read: it is shorter than its header says.  Unable to convert." },
    { "HeaderOf64Bytes", [] { return Changed(MakeBmp({}), 14, 64); },
        "Bitmap file cannot be read: its information header is of a size no BMP form has.  Unable to convert." },
    { "RunLengthTopDown", [] { return MakeBmp({ .compression = 1, .topDown = true, .rleStream = Rle8Stream() }); },
        "Bitmap file cannot be read: its bit count and compression are not a form this utility reads.  Unable to convert." },
    { "OverlappingMasks", [] { return MakeBmp({ .bitCount = 16, .compression = 3, .masks = { 0xF800, 0x0FE0, 0x001F } }); },
        "Bitmap file cannot be read: its colour masks are empty, overlap or are not one run of bits.  Unable to convert." },
    // The file ends in the middle of the green mask.
    { "MasksCutShort",
        [] {
            // A valid 16-bit bit-fields file whose masks follow the 40-byte header.
            Bytes f = MakeBmp({ .bitCount = 16, .compression = 3, .masks = { 0xF800, 0x07E0, 0x001F } });
            // Keeps the 14 + 40 bytes of headers and 6 bytes of masks.
            f.resize(14 + 40 + 6);
            // bfSize matches the cut length, so the file-size check passes and the decoder reaches
            // the masks.
            return Changed(f, 2, std::uint32_t(f.size()));
        },
        "Bitmap file cannot be read: its colour masks are cut short.  Unable to convert." },
    { "IndexBeyondTheTable", [] { return Changed(MakeBmp({}), 46, 4); },
        "Bitmap file cannot be read: a pixel's colour index lies beyond its colour table.  Unable to convert." },
    { "TableBeyondTheFile", [] { return Changed(MakeBmp({}), 46, 0x7FFFFFFF); },
        "Bitmap file cannot be read: its colour table runs past the end of the file.  Unable to convert." },
};

class BmpRefusalTest : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(BmpRefusalTest, IsRefusedWithItsCause)
{
    StripPicture picture;
    // Every case is decoded against a strip of 4 columns by kHeight rows; only the refusal's text
    // is compared, and it differs from cause to cause.
    StripRefusal refusal = DecodeAnyStrip(GetParam().file(), Needs(4, kHeight), picture);
    EXPECT_EQ(StripRefusalText(refusal), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Damaged, BmpRefusalTest, ::testing::ValuesIn(kRefusals), [](const auto& info) { return std::string(info.param.name); });

// A count of one pixel reads in the singular; more, in the plural.
TEST(StripRefusalTexts, CountsOfOneAndMoreAgree)
{
    const std::string place = " (from the top-left corner, counting from 0)";
    // Each refusal is given as cause, count, x and y, then an empty member, then the icon number 5
    // for the icon cases.
    const struct {
        StripRefusal refusal;
        std::string text;
    } cases[] = {
        { { StripRefusalCause::ColoursMissing, 1, 3, 4, {} },
            "Bitmap file has 1 pixel in a colour that the icons' colour table does not hold, at x = 3, y = 4" + place + ".  Unable to convert." },
        { { StripRefusalCause::ColoursMissing, 2, 3, 4, {} },
            "Bitmap file has 2 pixels in colours that the icons' colour table does not hold, the first at x = 3, y = 4" + place
                + ".  Unable to convert." },
        { { StripRefusalCause::ColoursMissingFromIcon, 1, 3, 4, {}, 5 },
            "Bitmap file has 1 pixel in a colour that its icon's own colour table does not hold, in icon 5 at x = 3, y = 4" + place
                + ".  Unable to convert." },
        { { StripRefusalCause::ColoursMissingFromIcon, 7, 3, 4, {}, 5 },
            "Bitmap file has 7 pixels in colours that their icon's own colour table does not hold, the first in icon 5 at x = 3, y = 4"
                + place + ".  Unable to convert." },
        { { StripRefusalCause::NotOpaque, 1, 3, 4, {} },
            "Bitmap file has 1 pixel that is not fully opaque, at x = 3, y = 4" + place
                + "; the icons' colour table has no transparent colour.  Unable to convert." },
        { { StripRefusalCause::NotOpaque, 2, 3, 4, {} },
            "Bitmap file has 2 pixels that are not fully opaque, the first at x = 3, y = 4" + place
                + "; the icons' colour table has no transparent colour.  Unable to convert." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripRefusalText(c.refusal), c.text);
}

// Watches every heap request while it lives.
class LargestRequest {
public:
    // The callback records the largest size seen and returns false for every request.
    LargestRequest()
        : m_watch([this](SIZE_T bytes) {
            m_largest = std::max(m_largest, bytes);
            return false;
        })
    {
    }
    SIZE_T Bytes() const { return m_largest; }

private:
    // Declared before m_watch, so it is already 0 before the watcher exists and can call back.
    SIZE_T m_largest = 0;
    fault_injection::ScopedAllocationRefuser m_watch;
};

TEST(StripPictureSize, PictureOutOfProportionIsRefusedBeforeAnythingIsAllocated)
{
    // 100000 x 100000 declared in a file of a few hundred bytes, against a
    // strip of 32 x 40: 16 times that and the allowance are far less.
    Bytes file = Changed(Changed(MakeBmp({ .compression = 1, .rleStream = { 0, 1 } }), 18, 100000), 22, 100000);
    StripPicture picture;
    // Starts after the file is built, so only the decoder's requests are counted.
    LargestRequest watch;
    // The declared size alone decides the outcome: the refusal comes without a single heap
    // request.
    EXPECT_EQ(DecodeAnyStrip(file, Needs(32, 40), picture).cause, StripRefusalCause::FarTooLarge);
    EXPECT_EQ(watch.Bytes(), 0u);
    // At the bound it is read.
    std::uint64_t largest = LargestPicturePixels(Needs(32, 40));
    // A width of largest / 40 over 40 rows is the widest picture within the bound; if the bound
    // were 4000 pixels, that would be 100 x 40.
    Bytes fits = Changed(Changed(MakeBmp({ .compression = 1, .rleStream = { 0, 1 } }), 18, std::uint32_t(largest / 40)), 22, 40);
    StripRefusal atBound = DecodeAnyStrip(fits, Needs(32, 40), picture);
    EXPECT_FALSE(atBound) << StripRefusalText(atBound);
    // One column more puts 40 pixels past the bound, so the picture is refused again.
    Bytes past = Changed(Changed(MakeBmp({ .compression = 1, .rleStream = { 0, 1 } }), 18, std::uint32_t(largest / 40 + 1)), 22, 40);
    EXPECT_EQ(DecodeAnyStrip(past, Needs(32, 40), picture).cause, StripRefusalCause::FarTooLarge);
}

TEST(StripPictureSize, PictureSmallerThanTheStripIsRefused)
{
    StripPicture picture;
    // The builder's picture is expected to be refused as narrower than a strip of 8 columns and,
    // against a strip of 4 rows, as having fewer rows.
    EXPECT_EQ(DecodeAnyStrip(MakeBmp({}), Needs(8, 3), picture).cause, StripRefusalCause::Narrower);
    EXPECT_EQ(DecodeAnyStrip(MakeBmp({}), Needs(4, 4), picture).cause, StripRefusalCause::FewerRows);
}

// The core header's width is unsigned and may be 0: such a picture is as
// wide as the strip of a library whose icons all have no columns.
TEST(StripPictureSize, PictureOfNoColumnsGivesRowsOfNothing)
{
    for (unsigned bitCount : { 8u, 24u }) {
        Bytes file = MakeBmp({ .headerBytes = 12, .bitCount = bitCount });
        // Offset 18 holds the 16-bit width of the 12-byte core header; setting it to 0 leaves rows
        // with no pixels.
        Put16(file, 18, 0);
        StripPicture picture;
        // A strip of no columns asks for a width of 0, which this picture meets.
        StripRefusal refusal = DecodeAnyStrip(file, Needs(0, kHeight), picture);
        ASSERT_FALSE(refusal) << bitCount << " bits: " << StripRefusalText(refusal);
        EXPECT_EQ(picture.width, 0u);
        EXPECT_EQ(picture.height, kHeight);
    }
}

// A strip of our own as a BMP buffer: headers, a table of `entries`, rows.
Bytes BmpStrip(std::uint32_t width, std::uint32_t height, std::size_t entries, StripLayout& layout)
{
    // The layout counts entries * 4 table bytes. Only the table, at 54 after the 14- and 40-byte
    // headers, and the rows are filled; the header bytes stay 0.
    layout = LayoutOf(width, height, entries * 4);
    Bytes strip(static_cast<std::size_t>(layout.fileBytes), 0);
    for (std::size_t i = 0; i < entries * 4; ++i)
        strip[54 + i] = static_cast<std::uint8_t>(i * 7);
    for (std::uint64_t i = 0; i < layout.imageBytes; ++i)
        strip[static_cast<std::size_t>(layout.rowsOffset + i)] = static_cast<std::uint8_t>(entries == 0 ? 0 : (i * 5) % entries);
    return strip;
}

TEST(PngStrip, WrittenAndReadBackGivesTheSameIndicesAndTable)
{
    StripLayout layout {};
    // 8 x 6 with 200 entries; width 8 is a multiple of 4, so each row is 8 bytes with no padding.
    Bytes strip = BmpStrip(8, 6, 200, layout);
    Bytes png;
    ASSERT_EQ(EncodePng(strip, layout, png), EncodeFailure::None);
    StripPicture picture;
    StripRefusal refusal = DecodeAnyStrip(png, Needs(8, 6), picture);
    ASSERT_FALSE(refusal) << StripRefusalText(refusal);
    EXPECT_EQ(picture.form, "PNG, palette, 8 bits");
    ASSERT_TRUE(picture.indexed);
    // The 200 four-byte entries, 800 bytes in all, read as colours must equal the decoded palette.
    EXPECT_EQ(picture.table, ColoursOfTable(strip.data() + 54, 800));
    // Rows are compared in stored order: picture row r against the strip's row at rowsOffset + r *
    // 8.
    for (std::uint64_t row = 0; row < 6; ++row)
        EXPECT_TRUE(std::equal(picture.Row(row), picture.Row(row) + 8, strip.begin() + std::ptrdiff_t(layout.rowsOffset + row * 8)));
}

TEST(PngStrip, TableThatNoPaletteCanHoldIsNotWritten)
{
    StripLayout layout {};
    Bytes png;
    Bytes strip = BmpStrip(4, 2, 16, layout);
    // Sixteen entries, with every index inside them, encode without failure.
    EXPECT_EQ(EncodePng(strip, layout, png), EncodeFailure::None);
    strip[static_cast<std::size_t>(layout.rowsOffset)] = 16; // beyond the table
    // Index 16 names no entry of a 16-entry table, so the encoder refuses.
    EXPECT_EQ(EncodePng(strip, layout, png), EncodeFailure::TableUnfit);
    // A strip with no table at all is refused too, even though every index is 0.
    EXPECT_EQ(EncodePng(BmpStrip(4, 2, 0, layout), layout, png), EncodeFailure::TableUnfit);
}

#ifndef _WIN32
// The peer suite, where the build was told of it or finds it beside the
// repository. Pillow's reading is its reference.
fs::path BmpSuite() { return QUINTARO_BMPSUITE_DIR; }

// Only .bmp files are taken, sorted so the cases run and report in the same order each time.
std::vector<fs::path> SuiteFiles(const std::string& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(BmpSuite() / folder))
        if (entry.path().extension() == ".bmp")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The picture may refer to rows in the file's bytes: `file` keeps them.
StripRefusal DecodeFile(const fs::path& path, Bytes& file, StripPicture& picture)
{
    // Needs(0, 0) asks for no strip, so the size checks against a library never refuse a suite
    // file.
    file = ReadFileBytes(path.string());
    return DecodeAnyStrip(file, Needs(0, 0), picture);
}

class BmpSuiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The suite's good folder stands for the whole suite; without it the fixture skips rather
        // than fails.
        if (!fs::is_directory(BmpSuite() / "g"))
            GTEST_SKIP() << "The BMP suite is not at " << BmpSuite() << "; configure with -DQUINTARO_BMPSUITE_DIR=... to run it";
    }

    // Pillow's reading of each file it reads, as .rgba files in the folder.
    void AskPillow(const std::vector<fs::path>& files)
    {
        // Calls the global AskPillow, not this member; an empty string means Pillow ran.
        std::string failure = ::AskPillow(files, dir.Path());
        ASSERT_TRUE(failure.empty()) << failure;
    }

    // False when Pillow did not read the file.
    bool PillowPixels(const fs::path& file, std::uint32_t& width, std::uint32_t& height, Bytes& rgba)
    {
        PillowPicture pillow;
        // The global PillowPixels reads Pillow's output for this file from the fixture's folder.
        if (!::PillowPixels(dir.Path(), file, pillow))
            return false;
        width = pillow.width;
        height = pillow.height;
        rgba = std::move(pillow.rgba);
        return true;
    }

    TempDir dir;
};

// Flattens the picture top row first and left to right, four bytes a pixel, which is the order the
// Pillow bytes are compared in.
Bytes RgbaOf(const StripPicture& picture)
{
    Bytes rgba;
    for (std::uint64_t y = 0; y < picture.height; ++y)
        for (std::uint64_t x = 0; x < picture.width; ++x) {
            Pixel p = PixelOf(picture, x, y);
            rgba.insert(rgba.end(), { p.colour.red, p.colour.green, p.colour.blue, p.alpha });
        }
    return rgba;
}

TEST_F(BmpSuiteTest, ReadsEveryGoodFileAsPillowDoes)
{
    std::vector<fs::path> files = SuiteFiles("g");
    ASSERT_FALSE(files.empty());
    // Pillow is asked once for all files, before any file is decoded.
    AskPillow(files);
    int compared = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Bytes bytes;
        StripPicture picture;
        StripRefusal refusal = DecodeFile(file, bytes, picture);
        ASSERT_FALSE(refusal) << StripRefusalText(refusal);
        // Pillow 9.4 misreads the literals of RLE4 (ImageMagick agrees with
        // us): that picture is the uncompressed one's.
        if (file.filename() == "pal4rle.bmp") {
            Bytes uncompressedBytes;
            StripPicture uncompressed;
            ASSERT_FALSE(DecodeFile(file.parent_path() / "pal4.bmp", uncompressedBytes, uncompressed));
            EXPECT_TRUE(RgbaOf(picture) == RgbaOf(uncompressed));
            ++compared;
            continue;
        }
        std::uint32_t width = 0, height = 0;
        Bytes rgba;
        // Files Pillow did not read are skipped and not counted towards the final bound.
        if (!PillowPixels(file, width, height, rgba))
            continue;
        ++compared;
        EXPECT_EQ(picture.width, width);
        EXPECT_EQ(picture.height, height);
        EXPECT_TRUE(RgbaOf(picture) == rgba) << "the pixels differ from Pillow's";
    }
    // Pillow reads all but rgb32bf.bmp.
    EXPECT_GE(compared, int(files.size()) - 1);
}

// Run-length pictures read as the same picture stored uncompressed, index
// for index and colour for colour: a second look at RLE that needs no
// other decoder (Pillow 9.4 misreads RLE4).
TEST_F(BmpSuiteTest, RunLengthPicturesReadAsTheirUncompressedTwins)
{
    // Each compressed suite file is paired with the uncompressed file of the same picture.
    const std::pair<const char*, const char*> twins[] = { { "g/pal8rle.bmp", "g/pal8.bmp" }, { "g/pal4rle.bmp", "g/pal4.bmp" } };
    for (const auto& [compressedName, plainName] : twins) {
        SCOPED_TRACE(compressedName);
        Bytes compressedBytes, plainBytes;
        StripPicture compressed, plain;
        StripRefusal refusal = DecodeFile(BmpSuite() / compressedName, compressedBytes, compressed);
        ASSERT_FALSE(refusal) << StripRefusalText(refusal);
        refusal = DecodeFile(BmpSuite() / plainName, plainBytes, plain);
        ASSERT_FALSE(refusal) << StripRefusalText(refusal);
        ASSERT_EQ(compressed.width, plain.width);
        ASSERT_EQ(compressed.height, plain.height);
        ASSERT_TRUE(compressed.indexed && plain.indexed);
        // The tables must match entry for entry before the indices are compared.
        EXPECT_EQ(compressed.table, plain.table);
        for (std::uint64_t row = 0; row < plain.height; ++row)
            EXPECT_TRUE(std::equal(plain.Row(row), plain.Row(row) + plain.width, compressed.Row(row))) << "stored row " << row;
        EXPECT_TRUE(RgbaOf(compressed) == RgbaOf(plain));
    }
}

TEST_F(BmpSuiteTest, ReadsQuestionableFilesAtPillowsSizeOrRefusesThem)
{
    std::vector<fs::path> files = SuiteFiles("q");
    ASSERT_FALSE(files.empty());
    AskPillow(files);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Bytes bytes;
        StripPicture picture;
        // A questionable file may be refused, but then its refusal must have a text.
        StripRefusal refusal = DecodeFile(file, bytes, picture);
        if (refusal) {
            EXPECT_FALSE(StripRefusalText(refusal).empty());
            continue;
        }
        std::uint32_t width = 0, height = 0;
        Bytes rgba;
        // Only the size is compared with Pillow's; the pixels may differ.
        if (PillowPixels(file, width, height, rgba)) {
            EXPECT_EQ(picture.width, width);
            EXPECT_EQ(picture.height, height);
        }
    }
}

TEST_F(BmpSuiteTest, RefusesEveryBadFileWithoutMemoryBeyondTheFile)
{
    std::vector<fs::path> files = SuiteFiles("b");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Bytes bytes;
        StripPicture picture;
        // A fresh watcher per file, started before DecodeFile reads the file, so the copy of its
        // bytes counts too.
        LargestRequest watch;
        StripRefusal refusal = DecodeFile(file, bytes, picture);
        EXPECT_TRUE(refusal) << "read as " << picture.width << " x " << picture.height;
        EXPECT_FALSE(StripRefusalText(refusal).empty());
        // The largest single request may be at most four times the file size plus 4096 bytes.
        EXPECT_LE(watch.Bytes(), 4 * fs::file_size(file) + 4096);
    }
}
#endif

} // namespace
