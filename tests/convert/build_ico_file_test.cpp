// Strip bitmap to icon library: which bytes of the copy the strip's rows
// replace, the overwrite question, and every way the conversion refuses or
// fails, with what the output file holds afterwards.
#include "convert/conversions.h"
#include "convert/run_conversion.h"
#include "strip_formats/any_strip_decoder.h"
#include "convert/conversion_options.h"
#include "library/icon_library_file.h"
#include "platform/core/application_title.h"
#include "platform/core/exception_guard.h"
#include "platform/core/fault_injection.h"
#include "platform/core/memory.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <memory>

namespace {

// The members' 1 or 0, keeping how the conversion ended in `outcome`.
int Ended(const ConversionResult& result, ConversionOutcome& outcome)
{
    outcome = result.outcome;
    return result.Succeeded() ? 1 : 0;
}

namespace fs = std::filesystem;

constexpr UINT kWarning = MB_OK | MB_ICONWARNING;
constexpr const char* kCaption = "Quintaro Conversion Utility";
constexpr SIZE_T kLargestCopyBuffer = 100000;

// A strip bitmap composed here rather than by the other conversion, so that
// each header field can be set on its own.
struct StripImage {
    std::vector<std::uint8_t> bytes;
    std::size_t rowsOffset = 0;
    std::size_t rowLength = 0;

    BITMAPFILEHEADER& FileHeader() { return *reinterpret_cast<BITMAPFILEHEADER*>(bytes.data()); }
    BITMAPINFOHEADER& Info() { return *reinterpret_cast<BITMAPINFOHEADER*>(bytes.data() + 14); }
    std::uint8_t& Pixel(std::size_t storedRow, std::size_t column) { return bytes.at(rowsOffset + storedRow * rowLength + column); }
    std::uint8_t Pixel(std::size_t storedRow, std::size_t column) const { return bytes.at(rowsOffset + storedRow * rowLength + column); }
    void Save(const std::string& name) const { WriteFileBytes(name, bytes); }
};

// The colour table of the first icon of ThreeIcons(): a strip that carries
// it is read by index.
std::vector<std::uint8_t> FirstIconsTable() { return PaletteFor({ .paletteSeed = 1 }); }

// An 8-bit bottom-up strip whose pixels follow a pattern that no library of
// the builder has, with the colour table `table` (its first entries, when
// `clrUsed` asks for fewer).
StripImage PatternStrip(std::int32_t width, std::int32_t height, std::uint32_t clrUsed = 0,
    const std::vector<std::uint8_t>& table = FirstIconsTable())
{
    StripImage strip;
    std::size_t entries = clrUsed != 0 ? clrUsed : 256;
    strip.rowLength = RowLength(width);
    strip.rowsOffset = 14 + 40 + entries * 4;
    std::size_t pixelBytes = strip.rowLength * static_cast<std::size_t>(height);
    strip.bytes.assign(strip.rowsOffset + pixelBytes, 0);

    BITMAPFILEHEADER& file = strip.FileHeader();
    file.bfType = kBitmapType;
    file.bfSize = static_cast<std::uint32_t>(strip.bytes.size());
    file.bfOffBits = static_cast<std::uint32_t>(strip.rowsOffset);
    BITMAPINFOHEADER& info = strip.Info();
    info.biSize = 40;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<std::uint32_t>(pixelBytes);
    info.biClrUsed = clrUsed;
    std::copy_n(table.begin(), std::min(table.size(), strip.rowsOffset - 54), strip.bytes.begin() + 54);
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
        for (std::size_t column = 0; column < strip.rowLength; ++column)
            strip.Pixel(row, column) = static_cast<std::uint8_t>(0x80 ^ (row * 11 + column * 5));
    return strip;
}

// The rows icon i stores, also when they hold no bytes.
std::size_t HeightOf(const LibraryImage& image, std::size_t i)
{
    BITMAPINFOHEADER info;
    std::memcpy(&info, image.bytes.data() + image.icons.at(i).bitmapOffset + 14, sizeof(info));
    return info.biHeight > 0 ? static_cast<std::size_t>(std::int32_t(info.biHeight)) : 0;
}

std::vector<std::uint8_t> TableOfFirstIcon(const LibraryImage& image)
{
    auto start = image.bytes.begin() + std::ptrdiff_t(image.icons.at(0).bitmapOffset + 14 + 40);
    return { start, image.bytes.begin() + std::ptrdiff_t(image.icons.at(0).rowsOffset) };
}

// The stored strip row where icon `icon`'s rows begin: icon 0 takes the
// first rows, each later icon the rows after those of the icons before it.
std::size_t FirstStripRowOf(const LibraryImage& image, std::size_t icon)
{
    std::size_t row = 0;
    for (std::size_t i = 0; i < icon; ++i)
        row += HeightOf(image, i);
    return row;
}

// A strip holding the icons' own rows, as a strip converted back unchanged
// would, with `extraWidth` more pixels a row and `extraRows` more rows on
// top; the bytes that belong to no icon keep the pattern.
StripImage StripOf(const LibraryImage& image, std::int32_t extraWidth = 0, std::int32_t extraRows = 0)
{
    std::int32_t width = 0, height = 0;
    for (std::size_t i = 0; i < image.icons.size(); ++i) {
        width = std::max(width, std::int32_t(image.icons[i].rowBytes));
        height += std::int32_t(HeightOf(image, i));
    }
    StripImage strip = PatternStrip(width + extraWidth, height + extraRows, 0, TableOfFirstIcon(image));
    for (std::size_t i = 0; i < image.icons.size(); ++i) {
        std::vector<std::uint8_t> rows = image.RowsOf(i);
        std::size_t length = image.icons[i].rowBytes;
        for (std::size_t row = 0; row < HeightOf(image, i); ++row)
            std::copy_n(rows.begin() + std::ptrdiff_t(row * length), length, &strip.Pixel(FirstStripRowOf(image, i) + row, 0));
    }
    return strip;
}

// The library with the rows of its first `icons` icons replaced by their
// rows of `strip`: the first (row length) bytes of each of its strip rows.
std::vector<std::uint8_t> Patched(const LibraryImage& image, const StripImage& strip, std::size_t icons = SIZE_MAX)
{
    std::vector<std::uint8_t> result = image.bytes;
    for (std::size_t i = 0; i < std::min(icons, image.icons.size()); ++i) {
        const IconLayout& layout = image.icons[i];
        for (std::size_t row = 0; row < HeightOf(image, i); ++row)
            for (std::size_t column = 0; column < layout.rowBytes; ++column)
                result[layout.rowsOffset + row * layout.rowBytes + column] = strip.Pixel(FirstStripRowOf(image, i) + row, column);
    }
    return result;
}

// Three icons: widths with and without rounding bytes, two colour-table
// sizes, grids on the first and the last, bytes behind the last part.
LibraryImage ThreeIcons()
{
    return LibraryBuilder()
        .Icon({ .width = 30, .height = 24, .paletteSeed = 1, .pixelSeed = 1, .gridWidth = 3, .gridHeight = 2 })
        .Icon({ .width = 16, .height = 16, .paletteSeed = 2, .pixelSeed = 2 })
        .Icon({ .width = 5, .height = 3, .clrUsed = 16, .paletteSeed = 3, .pixelSeed = 3, .gridWidth = 2, .gridHeight = 2 })
        .Trailing(21)
        .Build();
}

class BuildIcoFileTest : public ::testing::Test {
protected:
    // Saves both files, opens the original as the Go command does, and
    // converts.
    int Convert(const LibraryImage& original, const StripImage& strip)
    {
        original.Save(originalPath);
        strip.Save(stripPath);
        return ConvertSaved();
    }

    int ConvertSaved(const std::string& output = {})
    {
        EXPECT_TRUE(library.Open(originalPath.c_str(), CFile::modeRead));
        return Ended(conversion::BuildLibraryCopy(library, output.empty() ? outputPath : output, stripPath, {}), outcome);
    }

    void ExpectOnly(const std::string& text, UINT style = kWarning)
    {
        ASSERT_EQ(messages.Messages().size(), 1u) << testing::PrintToString(messages.Texts());
        const RecordedMessage& shown = messages.Messages()[0];
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.caption, kCaption);
        EXPECT_EQ(shown.style, style);
        EXPECT_EQ(shown.owner, nullptr);
    }

    void ExpectFailed(int result)
    {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(outcome, ConversionOutcome::Failed);
    }

    // Records every heap and global request, refusing those `refuse` names.
    void WatchAllocations(std::function<bool(SIZE_T)> refuse = {})
    {
        allocationWatch.emplace([this, refuse](SIZE_T bytes) {
            requests.push_back(bytes);
            return refuse && refuse(bytes);
        });
    }
    std::optional<fault_injection::ScopedAllocationRefuser> allocationWatch;

    static bool IsCopyBufferSize(SIZE_T bytes) { return bytes >= 10000 && bytes <= kLargestCopyBuffer && bytes % 10000 == 0; }

    std::vector<SIZE_T> CopyBufferRequests() const
    {
        std::vector<SIZE_T> sizes;
        std::copy_if(requests.begin(), requests.end(), std::back_inserter(sizes), IsCopyBufferSize);
        return sizes;
    }

    TempDir dir;
    MessageRecorder messages;
    std::string originalPath = dir.File("tools.ico");
    std::string stripPath = dir.File("tools.bmp");
    std::string outputPath = dir.File("new.ico");
    std::vector<SIZE_T> requests;
    CIconLibraryFile library;
    ConversionOutcome outcome = ConversionOutcome::Failed;
};

TEST_F(BuildIcoFileTest, StripRowsReplaceEachIconsRowsAndNothingElse)
{
    LibraryImage image = ThreeIcons();
    StripImage strip = PatternStrip(32, 43);
    std::vector<std::uint8_t> expected = Patched(image, strip);
    ASSERT_NE(expected, image.bytes);

    EXPECT_EQ(Convert(image, strip), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Written);
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(ReadFileBytes(outputPath), expected);
    EXPECT_EQ(ReadFileBytes(stripPath), strip.bytes);
    // The records were released and the lists emptied.
    EXPECT_TRUE(library.m_iconHeaders.empty());
    EXPECT_TRUE(library.m_iconBitmaps.empty());
}

// The command line reads the strip file whole. Rows stored as the strip
// keeps them are taken from those bytes, not from a second copy, so that a
// strip as large as its library is held once.
TEST_F(BuildIcoFileTest, StripReadInAnyFormIsHeldOnceWhenItsRowsAreTheUtilitysOwn)
{
    LibraryImage image = ThreeIcons();
    // Larger than the copy buffer and than any record of the library.
    StripImage strip = PatternStrip(400, 300);
    const SIZE_T stripRows = strip.rowLength * 300;
    image.Save(originalPath);
    strip.Save(stripPath);
    ConversionOptions anyForm;
    anyForm.decodeStrip = conversion::DecodeAnyStrip;
    WatchAllocations();

    ASSERT_TRUE(library.Open(originalPath.c_str(), CFile::modeRead));
    EXPECT_EQ(Ended(conversion::BuildLibraryCopy(library, outputPath, stripPath, anyForm), outcome), 1);
    allocationWatch.reset();
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(ReadFileBytes(outputPath), Patched(image, strip));
    // The file's bytes, and nothing else of the strip's size.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [&](SIZE_T bytes) { return bytes >= stripRows; }), 1)
        << testing::PrintToString(requests);
}

TEST_F(BuildIcoFileTest, EditedPixelsChangeExactlyThoseBytesOfTheLibrary)
{
    LibraryImage image = ThreeIcons();
    StripImage strip = StripOf(image);
    struct Edit {
        std::size_t icon, row, column;
        bool lands; // false: beyond the icon's row length, so no icon's pixel
    };
    const Edit edits[] = {
        { 0, 0, 0, true },
        { 0, 23, 31, true }, // a rounding byte of the 30-pixel icon is copied too
        { 1, 15, 15, true },
        { 2, 2, 4, true },
        { 1, 8, 20, false },
        { 2, 1, 9, false },
    };
    std::vector<std::uint8_t> expected = image.bytes;
    for (const Edit& edit : edits) {
        std::uint8_t& pixel = strip.Pixel(FirstStripRowOf(image, edit.icon) + edit.row, edit.column);
        pixel = static_cast<std::uint8_t>(pixel ^ 0x5A);
        if (edit.lands)
            expected[image.icons[edit.icon].rowsOffset + edit.row * image.icons[edit.icon].rowBytes + edit.column] = pixel;
    }

    EXPECT_EQ(Convert(image, strip), 1);
    ExpectOnly("Conversion complete.", MB_OK);
    std::vector<std::uint8_t> output = ReadFileBytes(outputPath);
    ASSERT_EQ(output.size(), image.bytes.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < output.size(); ++i)
        if (output[i] != image.bytes[i])
            changed.push_back(i);
    EXPECT_EQ(changed.size(), 4u);
    EXPECT_EQ(output, expected);
}

struct FittingStripCase {
    const char* name;
    std::function<LibraryImage()> library;
    std::function<StripImage(const LibraryImage&)> strip;
};

void PrintTo(const FittingStripCase& c, std::ostream* out) { *out << c.name; }

const FittingStripCase kFittingStrips[] = {
    { "Unchanged", ThreeIcons, [](const LibraryImage& l) { return StripOf(l); } },
    // The bytes beyond each icon's row length and the rows above the last
    // icon's belong to no icon.
    { "Wider", ThreeIcons, [](const LibraryImage& l) { return StripOf(l, 9, 0); } },
    { "Taller", ThreeIcons, [](const LibraryImage& l) { return StripOf(l, 0, 5); } },
    { "WiderAndTaller", ThreeIcons, [](const LibraryImage& l) { return StripOf(l, 100, 17); } },
    // 29 pixels still give rows of 32 bytes, as long as the widest icon's.
    { "WidthRoundingUpToTheWidestRow", ThreeIcons,
        [](const LibraryImage& l) {
            StripImage s = StripOf(l);
            s.Info().biWidth = 29;
            return s;
        } },
    // Rows follow the strip's own colour table, whatever bfOffBits and
    // bfSize claim.
    { "MisleadingFileHeader", ThreeIcons,
        [](const LibraryImage& l) {
            StripImage s = StripOf(l);
            s.FileHeader().bfOffBits = 54;
            s.FileHeader().bfSize = 7;
            return s;
        } },
    // The fourth byte of a colour-table entry means nothing.
    { "FourthBytesOfTheTableChanged", ThreeIcons,
        [](const LibraryImage& l) {
            StripImage s = StripOf(l);
            for (std::size_t i = 54 + 3; i < s.rowsOffset; i += 4)
                s.bytes[i] = 0x42;
            return s;
        } },
    // An icon of height 0 takes no rows, but widens the strip.
    { "IconOfHeightZeroWiderThanTheOthers",
        [] { return LibraryBuilder().Icon({ .width = 16, .height = 4 }).Icon({ .width = 40, .height = 0 }).Icon({ .width = 8, .height = 4, .pixelSeed = 3 }).Build(); },
        [](const LibraryImage& l) { return StripOf(l); } },
};

class FittingStripTest : public BuildIcoFileTest, public ::testing::WithParamInterface<FittingStripCase> { };

TEST_P(FittingStripTest, GivesBackTheOriginalLibrary)
{
    LibraryImage image = GetParam().library();
    EXPECT_EQ(Convert(image, GetParam().strip(image)), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Written);
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(ReadFileBytes(outputPath), image.bytes);
}

INSTANTIATE_TEST_SUITE_P(Strips, FittingStripTest, ::testing::ValuesIn(kFittingStrips), [](const auto& info) { return std::string(info.param.name); });

struct CopyBufferCase {
    const char* name;
    std::size_t libraryLength;
    SIZE_T smallestRefused; // 0: nothing is refused
    std::vector<SIZE_T> requested;
};

void PrintTo(const CopyBufferCase& c, std::ostream* out) { *out << c.name; }

const CopyBufferCase kCopyBuffers[] = {
    // The last read brings no bytes and must write none.
    { "TwoFullBuffers", 200000, 0, { 100000 } },
    { "ThreeFullSmallestBuffers", 30000, 20000, { 100000, 90000, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000 } },
    { "SmallestBufferAndARest", 25013, 20000, { 100000, 90000, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000 } },
    { "BufferLoweredOnce", 250001, 100000, { 100000, 90000 } },
};

class CopyBufferTest : public BuildIcoFileTest, public ::testing::WithParamInterface<CopyBufferCase> { };

TEST_P(CopyBufferTest, CopiesTheWholeLibraryThroughWhatMemoryAllows)
{
    const CopyBufferCase& c = GetParam();
    LibraryImage image = ThreeIcons();
    image.bytes.resize(c.libraryLength, 0xEE);
    StripImage strip = PatternStrip(32, 43);
    WatchAllocations([&](SIZE_T bytes) { return c.smallestRefused != 0 && IsCopyBufferSize(bytes) && bytes >= c.smallestRefused; });

    EXPECT_EQ(Convert(image, strip), 1);
    allocationWatch.reset();
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(CopyBufferRequests(), c.requested);
    std::vector<std::uint8_t> output = ReadFileBytes(outputPath);
    EXPECT_EQ(output.size(), c.libraryLength);
    EXPECT_EQ(output, Patched(image, strip));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopyBufferTest, ::testing::ValuesIn(kCopyBuffers), [](const auto& info) { return std::string(info.param.name); });

// Failures of the library or of memory: refused before the output is
// created.
struct EmptyOutputCase {
    const char* name;
    std::function<void(LibraryImage&)> damage;
    bool refuseCopyBuffer;
    const char* text; // %s stands for the original's full path
    UINT style;
};

void PrintTo(const EmptyOutputCase& c, std::ostream* out) { *out << c.name; }

void Intact(LibraryImage&) { }

const EmptyOutputCase kEmptyOutputs[] = {
    { "ReaderRefusesVersion", [](LibraryImage& l) { l.Header().wVersion = 5; }, false,
        "Error, icon file <%s> is bad or incompatible version", kWarning },
    { "ReaderRefusesSignature", [](LibraryImage& l) { l.Header().szSignature[0] = 'c'; }, false,
        "Error in icon file <%s>.\n\nPlease delete and create new icons.", MB_OK | MB_ICONERROR },
    { "NoCopyBuffer", Intact, true, "Unable to allocate memory for file copy.", kWarning },
    { "NoIcons", [](LibraryImage& l) { l.Header().nIcons = 0; }, false, "The icon library holds no icons.  Unable to convert.", kWarning },
    { "NegativeIconCount", [](LibraryImage& l) { l.Header().nIcons = -1; }, false, "The icon library holds no icons.  Unable to convert.", kWarning },
    { "FourBitIcon", [](LibraryImage& l) { l.InfoHeaderOf(1).biBitCount = 4; }, false,
        "Icon 2 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.", kWarning },
    { "CompressedIcon", [](LibraryImage& l) { l.InfoHeaderOf(1).biCompression = 1; }, false,
        "Icon 2 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.", kWarning },
    { "IconWithOldHeader", [](LibraryImage& l) { l.InfoHeaderOf(2).biSize = 12; }, false,
        "Icon 3 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.", kWarning },
    { "IconOfNegativeWidth", [](LibraryImage& l) { l.InfoHeaderOf(0).biWidth = -30; }, false,
        "Icon 1 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.", kWarning },
    { "IconOfNegativeHeight", [](LibraryImage& l) { l.InfoHeaderOf(1).biHeight = -16; }, false,
        "Icon 2 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.", kWarning },
    { "IconBitmapEndsBeforeItsRows", [](LibraryImage& l) { l.FileHeaderOf(2).bfSize = l.FileHeaderOf(2).bfSize - 1; }, false,
        "Icon 3 of the icon library is damaged: its bitmap ends before its rows do.  Unable to convert.", kWarning },
    { "IconBitmapEndsInItsColourTable", [](LibraryImage& l) { l.FileHeaderOf(0).bfSize = 40 + 1023; }, false,
        "Icon 1 of the icon library is damaged: its bitmap ends before its rows do.  Unable to convert.", kWarning },
    { "IconBitmapEndsInItsHeader", [](LibraryImage& l) { l.FileHeaderOf(1).bfSize = 39; }, false,
        "Icon 2 of the icon library is damaged: its bitmap ends before its rows do.  Unable to convert.", kWarning },
};

class EmptyOutputTest : public BuildIcoFileTest, public ::testing::WithParamInterface<EmptyOutputCase> { };

TEST_P(EmptyOutputTest, ShowsItsMessageAndCreatesNoOutput)
{
    const EmptyOutputCase& c = GetParam();
    LibraryImage image = ThreeIcons();
    c.damage(image);
    if (c.refuseCopyBuffer)
        WatchAllocations(IsCopyBufferSize);

    ExpectFailed(Convert(image, StripOf(ThreeIcons())));
    allocationWatch.reset();
    std::string text = c.text;
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, originalPath);
    ExpectOnly(text, c.style);
    EXPECT_FALSE(fs::exists(outputPath));
    if (c.refuseCopyBuffer) { // every size down to 10000 was tried
        EXPECT_EQ(CopyBufferRequests().size(), 10u);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, EmptyOutputTest, ::testing::ValuesIn(kEmptyOutputs), [](const auto& info) { return std::string(info.param.name); });

// Failures on the strip: refused before the overwrite question, so that an
// existing output stays as it was.
struct CompleteCopyCase {
    const char* name;
    std::function<void(StripImage&)> damage;
    const char* text;
    bool refuseImageBuffer = false;
};

void PrintTo(const CompleteCopyCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kNotOurs = "Bitmap file was not generated by this utility.  Unable to convert.";
constexpr const char* kNotEightBit = "Bitmap file is not an uncompressed 8-bit bitmap.  Unable to convert.";
constexpr const char* kNoBottomUpRows = "Bitmap file is stored top-down or holds no rows.  Unable to convert.";

const CompleteCopyCase kCompleteCopies[] = {
    { "EmptyStrip", [](StripImage& s) { s.bytes.clear(); }, "Error reading BMP file header." },
    { "FileHeaderShort", [](StripImage& s) { s.bytes.resize(13); }, "Error reading BMP file header." },
    { "InfoHeaderShort", [](StripImage& s) { s.bytes.resize(14 + 39); }, "Error reading BMP information header." },
    { "InfoHeaderOf108Bytes", [](StripImage& s) { s.Info().biSize = 108; }, kNotOurs },
    { "InfoHeaderOf124Bytes", [](StripImage& s) { s.Info().biSize = 124; }, kNotOurs },
    { "InfoHeaderOf12Bytes", [](StripImage& s) { s.Info().biSize = 12; },
        "Bitmap file has an information header of an older form.  Unable to convert." },
    { "FourBitsPerPixel", [](StripImage& s) { s.Info().biBitCount = 4; }, kNotEightBit },
    { "TwentyFourBitsPerPixel", [](StripImage& s) { s.Info().biBitCount = 24; }, kNotEightBit },
    { "RunLengthEncoded", [](StripImage& s) { s.Info().biCompression = 1; }, kNotEightBit },
    { "TopDown", [](StripImage& s) { s.Info().biHeight = -43; }, kNoBottomUpRows },
    { "HeightZero", [](StripImage& s) { s.Info().biHeight = 0; }, kNoBottomUpRows },
    { "NegativeWidth", [](StripImage& s) { s.Info().biWidth = -32; }, kNoBottomUpRows },
    // The pixel bytes are all there; the header declares one row too few.
    { "FewerRowsThanTheIcons", [](StripImage& s) { s.Info().biHeight = 42; },
        "Bitmap file has fewer rows than the icons of this library.  Unable to convert." },
    { "RowsShorterThanTheWidestIcon", [](StripImage& s) { s.Info().biWidth = 28; },
        "Bitmap file is narrower than the icons of this library.  Unable to convert." },
    { "PixelBytesShort", [](StripImage& s) { s.bytes.pop_back(); }, "Error reading BMP file." },
    { "PixelRowsMissing", [](StripImage& s) { s.bytes.resize(s.rowsOffset); }, "Error reading BMP file." },
    // Declare far more pixel bytes than the file of a few kilobytes holds:
    // some 1.6 GB, and some 2^62 bytes.
    { "LargeDeclaredSize",
        [](StripImage& s) {
            s.Info().biWidth = 40000;
            s.Info().biHeight = 40000;
        },
        "Error reading BMP file." },
    { "HugeDeclaredSize",
        [](StripImage& s) {
            s.Info().biWidth = 0x7FFFFFF0;
            s.Info().biHeight = 0x7FFFFFF0;
        },
        "Error reading BMP file." },
    { "ImageBufferRefused", [](StripImage&) { }, "Unable to allocate memory to read BMP file.", true },
};

class CompleteCopyTest : public BuildIcoFileTest, public ::testing::WithParamInterface<CompleteCopyCase> { };

TEST_P(CompleteCopyTest, ShowsItsMessageAndLeavesTheExistingOutputAsItWas)
{
    const CompleteCopyCase& c = GetParam();
    LibraryImage image = ThreeIcons();
    StripImage strip = StripOf(image);
    // Rows that are all different from the icons' would show any that slip through.
    for (std::size_t i = strip.rowsOffset; i < strip.bytes.size(); ++i)
        strip.bytes[i] = static_cast<std::uint8_t>(~strip.bytes[i]);
    SIZE_T imageBuffer = strip.bytes.size() - strip.rowsOffset + 100;
    c.damage(strip);
    const std::vector<std::uint8_t> existing = { 'k', 'e', 'e', 'p' };
    WriteFileBytes(outputPath, existing);
    WatchAllocations([&](SIZE_T bytes) { return c.refuseImageBuffer && bytes == imageBuffer; });

    ExpectFailed(Convert(image, strip));
    allocationWatch.reset();
    ExpectOnly(c.text); // no overwrite question either
    EXPECT_EQ(ReadFileBytes(outputPath), existing);
    // Nothing asks for more than the copy buffer: the strip's declared size
    // is never trusted beyond what its file holds.
    ASSERT_FALSE(requests.empty());
    EXPECT_LE(*std::max_element(requests.begin(), requests.end()), kLargestCopyBuffer);
    if (c.refuseImageBuffer) {
        EXPECT_NE(std::find(requests.begin(), requests.end(), imageBuffer), requests.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, CompleteCopyTest, ::testing::ValuesIn(kCompleteCopies), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildIcoFileTest, IconOfWidthZeroTakesItsRowsOfTheStrip)
{
    // Icon 1 takes stored rows 4-6 with 0 bytes each, so icon 2 takes 7-10.
    LibraryImage image = LibraryBuilder()
                             .Icon({ .width = 8, .height = 4, .paletteSeed = 1 })
                             .Icon({ .width = 0, .height = 3, .paletteSeed = 1 })
                             .Icon({ .width = 8, .height = 4, .paletteSeed = 1, .pixelSeed = 3 })
                             .Build();
    StripImage strip = PatternStrip(8, 11);
    std::vector<std::uint8_t> expected = Patched(image, strip);
    ASSERT_NE(expected, image.bytes);

    EXPECT_EQ(Convert(image, strip), 1);
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(ReadFileBytes(outputPath), expected);
}

// Every pixel of the icons' parts of a strip: the icon, its row, the column
// and the strip's stored row.
template<typename Visit>
void ForEachIconPixel(const LibraryImage& image, Visit visit)
{
    for (std::size_t i = 0; i < image.icons.size(); ++i)
        for (std::size_t row = 0; row < HeightOf(image, i); ++row)
            for (std::size_t column = 0; column < image.icons[i].rowBytes; ++column)
                visit(i, row, column, FirstStripRowOf(image, i) + row);
}

// How many icon pixels of `strip` hold `index`, and the first of them from
// the picture's top-left corner, as the refusal names them.
std::string MissingColourText(const LibraryImage& image, const StripImage& strip, std::function<bool(std::uint8_t)> missing)
{
    std::size_t count = 0, firstX = 0, firstY = SIZE_MAX;
    const auto height = static_cast<std::size_t>(std::int32_t(const_cast<StripImage&>(strip).Info().biHeight));
    ForEachIconPixel(image, [&](std::size_t, std::size_t, std::size_t column, std::size_t storedRow) {
        if (!missing(strip.Pixel(storedRow, column)))
            return;
        ++count;
        std::size_t y = height - 1 - storedRow;
        if (y < firstY || (y == firstY && column < firstX)) {
            firstX = column;
            firstY = y;
        }
    });
    return "Bitmap file has " + std::to_string(count) + " pixels in colours that the icons' colour table does not hold, the first at x = "
        + std::to_string(firstX) + ", y = " + std::to_string(firstY) + " (from the top-left corner, counting from 0).  Unable to convert.";
}

void SetTableEntry(StripImage& strip, std::size_t index, std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    strip.bytes.at(54 + 4 * index) = blue;
    strip.bytes.at(54 + 4 * index + 1) = green;
    strip.bytes.at(54 + 4 * index + 2) = red;
}

// A paint program that rearranges the colour table renumbers the pixels: the
// strip is then read by colour. Its first icon's table repeats every 64
// entries, so a colour's first index is its index modulo 64.
TEST_F(BuildIcoFileTest, RearrangedColourTableIsReadByColour)
{
    LibraryImage image = ThreeIcons();
    StripImage strip = StripOf(image);
    std::vector<std::uint8_t> table = TableOfFirstIcon(image);
    for (std::size_t index = 0; index < 256; ++index)
        SetTableEntry(strip, 255 - index, table[4 * index], table[4 * index + 1], table[4 * index + 2]);
    for (std::size_t at = strip.rowsOffset; at < strip.bytes.size(); ++at)
        strip.bytes[at] = static_cast<std::uint8_t>(255 - strip.bytes[at]);
    // Two pixels painted: one in the colour it had (under another index),
    // one in the colour of index 70, whose first index is 6.
    std::vector<std::uint8_t> expected = image.bytes;
    std::uint8_t& same = strip.Pixel(FirstStripRowOf(image, 1) + 2, 3);
    same = static_cast<std::uint8_t>(same < 128 ? same + 64 : same - 64);
    strip.Pixel(FirstStripRowOf(image, 2) + 1, 4) = 255 - 70;
    expected[image.icons[2].rowsOffset + 1 * image.icons[2].rowBytes + 4] = 6;

    EXPECT_EQ(Convert(image, strip), 1);
    ExpectOnly("Conversion complete.", MB_OK);
    EXPECT_EQ(ReadFileBytes(outputPath), expected);
}

struct ColourTableCase {
    const char* name;
    // Changes the strip of ThreeIcons() made with the first icon's table.
    std::function<void(StripImage&, const LibraryImage&)> edit;
    // The icons' bytes, or the refusal, that `strip` gives.
    std::function<std::vector<std::uint8_t>(const StripImage&, const LibraryImage&)> expected;
    std::function<std::string(const StripImage&, const LibraryImage&)> refusal;
};

void PrintTo(const ColourTableCase& c, std::ostream* out) { *out << c.name; }

// The strip's pixels with index `from` counted as `to`.
std::vector<std::uint8_t> PatchedWithIndex(const StripImage& strip, const LibraryImage& image, std::uint8_t from, std::uint8_t to)
{
    StripImage renamed = strip;
    for (std::size_t at = renamed.rowsOffset; at < renamed.bytes.size(); ++at)
        if (renamed.bytes[at] == from)
            renamed.bytes[at] = to;
    return Patched(image, renamed);
}

const ColourTableCase kColourTables[] = {
    // An entry only pixels outside the icons' parts use may change: the
    // table is kept, and the rows are taken byte for byte.
    { "EntryUsedOutsideTheIconsChanged",
        [](StripImage& s, const LibraryImage& l) {
            ForEachIconPixel(l, [&](std::size_t, std::size_t, std::size_t column, std::size_t storedRow) {
                if (s.Pixel(storedRow, column) == 255)
                    s.Pixel(storedRow, column) = 191; // the same colour
            });
            s.Pixel(42, 20) = 255;
            SetTableEntry(s, 255, 1, 2, 3);
        },
        [](const StripImage& s, const LibraryImage& l) { return Patched(l, s); }, nullptr },
    // A used entry changed to another colour of the table: its pixels take
    // that colour's first index.
    { "UsedEntryChangedToAnotherColourOfTheTable",
        [](StripImage& s, const LibraryImage& l) {
            std::vector<std::uint8_t> table = TableOfFirstIcon(l);
            SetTableEntry(s, 5, table[4 * 100], table[4 * 100 + 1], table[4 * 100 + 2]);
        },
        [](const StripImage& s, const LibraryImage& l) { return PatchedWithIndex(s, l, 5, 100 % 64); }, nullptr },
    { "UsedEntryChangedToAColourNotInTheTable", [](StripImage& s, const LibraryImage&) { SetTableEntry(s, 5, 1, 2, 3); }, nullptr,
        [](const StripImage& s, const LibraryImage& l) { return MissingColourText(l, s, [](std::uint8_t index) { return index == 5; }); } },
    // Indices beyond the strip's table have no colour at all.
    { "TableShorterThanTheIndicesUsed",
        [](StripImage& s, const LibraryImage& l) {
            StripImage shorter = PatternStrip(32, 43, 200, TableOfFirstIcon(l));
            std::copy(s.bytes.begin() + std::ptrdiff_t(s.rowsOffset), s.bytes.end(), shorter.bytes.begin() + std::ptrdiff_t(shorter.rowsOffset));
            s = shorter;
        },
        nullptr,
        [](const StripImage& s, const LibraryImage& l) { return MissingColourText(l, s, [](std::uint8_t index) { return index >= 200; }); } },
};

class ColourTableTest : public BuildIcoFileTest, public ::testing::WithParamInterface<ColourTableCase> { };

TEST_P(ColourTableTest, TakesTheColoursTheStripShowsOrRefusesBeforeCreatingTheOutput)
{
    const ColourTableCase& c = GetParam();
    LibraryImage image = ThreeIcons();
    StripImage strip = StripOf(image);
    c.edit(strip, image);
    int result = Convert(image, strip);
    if (c.refusal) {
        ExpectFailed(result);
        ExpectOnly(c.refusal(strip, image));
        EXPECT_FALSE(fs::exists(outputPath));
    } else {
        EXPECT_EQ(result, 1);
        ExpectOnly("Conversion complete.", MB_OK);
        std::vector<std::uint8_t> expected = c.expected(strip, image);
        EXPECT_NE(expected, image.bytes);
        EXPECT_EQ(ReadFileBytes(outputPath), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ColourTableTest, ::testing::ValuesIn(kColourTables), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildIcoFileTest, NoToTheOverwriteQuestionLeavesTheOutputAsItWas)
{
    const std::vector<std::uint8_t> previous = { 'k', 'e', 'e', 'p' };
    WriteFileBytes(outputPath, previous);

    EXPECT_EQ(Convert(ThreeIcons(), PatternStrip(32, 43)), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Declined);
    ExpectOnly("Output file " + outputPath + " already exists.\nOverwrite?", MB_ICONWARNING | MB_YESNO);
    EXPECT_EQ(ReadFileBytes(outputPath), previous);
}

TEST_F(BuildIcoFileTest, YesToTheOverwriteQuestionReplacesTheOutput)
{
    WriteFileBytes(outputPath, std::vector<std::uint8_t>(500000, 'x'));
    messages.Answer(IDYES);
    LibraryImage image = ThreeIcons();
    StripImage strip = PatternStrip(32, 43);

    EXPECT_EQ(Convert(image, strip), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Written);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Output file " + outputPath + " already exists.\nOverwrite?", "Conversion complete." }));
    EXPECT_EQ(ReadFileBytes(outputPath), Patched(image, strip));
}

TEST_F(BuildIcoFileTest, OutputThatCannotBeOpenedForWritingStaysAsItWas)
{
    ThreeIcons().Save(originalPath);
    StripOf(ThreeIcons()).Save(stripPath);

    // A folder: the existence test does not take it for a file, the create fails.
    std::string folder = dir.File("folder.ico");
    fs::create_directory(folder);
    WriteFileBytes(folder + "/inside", { 1, 2, 3 });
    ExpectFailed(ConvertSaved(folder));
    ExpectOnly("Error opening Output File");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadFileBytes(folder + "/inside"), (std::vector<std::uint8_t> { 1, 2, 3 }));

    // A file held open by another opener is neither asked about nor cut.
    library.Close();
    messages.Clear();
    const std::vector<std::uint8_t> previous = { 'h', 'e', 'l', 'd' };
    WriteFileBytes(outputPath, previous);
    CFile holder;
    ASSERT_TRUE(holder.Open(outputPath.c_str(), CFile::modeRead));
    CIconLibraryFile second;
    ASSERT_TRUE(second.Open(originalPath.c_str(), CFile::modeRead));
    EXPECT_EQ(second.BuildIcoFile(outputPath, stripPath), 0);
    ExpectOnly("Error opening Output File");
    holder.Close();
    EXPECT_EQ(ReadFileBytes(outputPath), previous);
}

TEST_F(BuildIcoFileTest, OriginalNamedAsOutputIsHeldOpenAndLeftUntouched)
{
    LibraryImage image = ThreeIcons();
    image.Save(originalPath);
    PatternStrip(32, 43).Save(stripPath);

    ExpectFailed(ConvertSaved(originalPath));
    ExpectOnly("Error opening Output File");
    // Read once it is let go: on Windows nobody else reads a held file.
    library.Close();
    EXPECT_EQ(ReadFileBytes(originalPath), image.bytes);
}

TEST_F(BuildIcoFileTest, StripThatCannotBeOpenedIsRefusedBeforeTheOutputIsCreatedOrCut)
{
    ThreeIcons().Save(originalPath);

    // Missing strip, no output yet: none is created.
    ExpectFailed(ConvertSaved());
    ExpectOnly("\n...Error opening file " + stripPath + ".\n");
    EXPECT_FALSE(fs::exists(outputPath));

    // Strip held open elsewhere, output with content: no question, and the
    // output stays as it was.
    library.Close();
    messages.Clear();
    const std::vector<std::uint8_t> existing(1000, 'x');
    WriteFileBytes(outputPath, existing);
    StripOf(ThreeIcons()).Save(stripPath);
    CFile holder;
    ASSERT_TRUE(holder.Open(stripPath.c_str(), CFile::modeRead));
    CIconLibraryFile second;
    ASSERT_TRUE(second.Open(originalPath.c_str(), CFile::modeRead));
    EXPECT_EQ(Ended(conversion::BuildLibraryCopy(second, outputPath, stripPath, {}), outcome), 0);
    EXPECT_EQ(outcome, ConversionOutcome::Failed);
    ExpectOnly("\n...Error opening file " + stripPath + ".\n");
    EXPECT_EQ(ReadFileBytes(outputPath), existing);
}

TEST_F(BuildIcoFileTest, OutputNamingTheStripIsRefusedBeforeAnythingIsCut)
{
    ThreeIcons().Save(originalPath);
    StripImage strip = StripOf(ThreeIcons());
    strip.Save(stripPath);
    fs::create_directory(dir.File("sub"));
    std::string link = dir.File("sub/link.bmp");
    fs::create_hard_link(stripPath, link);
    std::vector<std::string> names = { stripPath, (dir.Path() / "." / "tools.bmp").string(), dir.File("sub/../tools.bmp"), link };
#ifndef _WIN32
    // Symbolic links need a privilege on Windows, and Wine has none.
    std::string symbolic = dir.File("sub/symlink.bmp");
    fs::create_symlink(stripPath, symbolic);
    names.push_back(symbolic);
#endif
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        messages.Clear();
        messages.Answer(IDYES); // would let a cut through if the question came first
        CIconLibraryFile original;
        ASSERT_TRUE(original.Open(originalPath.c_str(), CFile::modeRead));
        EXPECT_EQ(Ended(conversion::BuildLibraryCopy(original, name, stripPath, {}), outcome), 0);
        EXPECT_EQ(outcome, ConversionOutcome::Failed);
        ExpectOnly("The output file is the bitmap file being converted.  Choose another output file name.");
        EXPECT_EQ(ReadFileBytes(stripPath), strip.bytes);
    }
}

TEST_F(BuildIcoFileTest, RowsOfAnIconThatCannotBeReachedEndTheConversionWithoutAnOutput)
{
    LibraryImage image = ThreeIcons();
    StripImage strip = PatternStrip(32, 43);
    const auto blocked = static_cast<long long>(image.icons[1].rowsOffset);
    {
        fault_injection::ScopedFileFaults refuser(fault_injection::RefuseSeeks([blocked](long long position) { return position == blocked; }));
        ExpectFailed(Convert(image, strip));
    }
    ExpectOnly("BuildIcoFile/Seeking Icon Bitmap - Error seeking\n");
    // Icon 0 was written to a file that never took the output's name.
    EXPECT_FALSE(fs::exists(outputPath));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2) << "only the library and the strip";
}

TEST_F(BuildIcoFileTest, DiskFillingDuringTheCopyIsReportedWithTheOutputsFullPathAndLeavesNothing)
{
    LibraryImage image = ThreeIcons();
    image.bytes.resize(300000, 0x77);
    image.Save(originalPath);
    PatternStrip(32, 43).Save(stripPath);

    SmallDisk disk(dir.File("disk"), 64 * 1024);
    std::string output = (dir.Path() / "disk" / "new.ico").string();
    constexpr std::size_t kStored = 150000;
    std::optional<fault_injection::ScopedFileFaults> fullDisk;
    if (!disk.Mounted()) {
        std::cout << "[ note ] tmpfs mount refused (" << std::strerror(disk.Error()) << "); short writes injected instead\n";
        auto stored = std::make_shared<std::size_t>(0);
        fullDisk.emplace(fault_injection::LimitWrites([stored](std::size_t requested) {
            std::size_t allowed = std::min(requested, kStored - *stored);
            *stored += allowed;
            return allowed;
        }));
    }

    HWND const dialog = reinterpret_cast<HWND>(0xD1A106);
    EXPECT_FALSE(RunGuarded(dialog, [&] { RunConversion(1, stripPath, output, originalPath, dialog); }));
    fullDisk.reset();

    ASSERT_EQ(messages.Messages().size(), 1u) << testing::PrintToString(messages.Texts());
    const RecordedMessage& shown = messages.Messages()[0];
    EXPECT_EQ(shown.text, "Disk full while accessing " + output + ".");
    EXPECT_EQ(shown.style, MB_ICONERROR | MB_OK);
    EXPECT_EQ(shown.caption, GetApplicationTitle());
    EXPECT_EQ(shown.owner, dialog);

    // What was written went beside the output, and is gone with it.
    EXPECT_FALSE(fs::exists(output));
    EXPECT_TRUE(fs::is_empty(dir.File("disk")));
    // Every file was closed on the way out.
    CFile again;
    EXPECT_TRUE(again.Open(originalPath.c_str(), CFile::modeRead));
    again.Close();
    EXPECT_TRUE(again.Open(stripPath.c_str(), CFile::modeRead));
}

} // namespace
