// Library to strip bitmap: the strip's measurements and rows, the overwrite
// question, and every way the conversion refuses or fails.
#include "convert/conversion_options.h"
#include "convert/conversions.h"
#include "library/icon_library_file.h"
#include "platform/core/fault_injection.h"
#include "platform/core/memory.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>

namespace {

// The members' 1 or 0, keeping how the conversion ended in `outcome`.
int Ended(const ConversionResult& result, ConversionOutcome& outcome)
{
    // Both are reported because a declined overwrite counts as success: Build() then returns 1
    // with the outcome Declined.
    outcome = result.outcome;
    return result.Succeeded() ? 1 : 0;
}

// The style that every refusal and every failure to open the output is expected to carry.
constexpr UINT kWarning = MB_OK | MB_ICONWARNING;

// Each test gets a fresh temporary folder, a recorder for every message box, library and strip
// paths inside that folder, and one library object that Load fills.
class BuildBmpFileTest : public ::testing::Test {
protected:
    // Saves the image, opens it for reading and reads its icon records. A failed ASSERT here
    // returns only from this helper, not from the test.
    void Load(const LibraryImage& image)
    {
        image.Save(libraryPath);
        ASSERT_TRUE(library.Open(libraryPath.c_str(), CFile::modeRead));
        ASSERT_EQ(library.ReadIcons(), 1);
    }

    // Converts the loaded library into stripPath with default options. It returns 1 or 0 and
    // leaves the way the conversion ended in outcome.
    int Build() { return Ended(conversion::BuildStrip(library, stripPath.c_str(), {}), outcome); }
    std::vector<std::uint8_t> Strip() { return ReadFileBytes(stripPath); }

    // Copies a header out of the file bytes at a byte offset, so packed headers are read without
    // alignment concerns. The info header sits at 14, just after the 14-byte file header.
    template<typename T>
    static T Field(const std::vector<std::uint8_t>& bytes, std::size_t offset)
    {
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

    // Members are initialised in declaration order, so dir must stay above the paths built from
    // it.
    TempDir dir;
    MessageRecorder messages;
    std::string libraryPath = dir.File("tools.ico");
    std::string stripPath = dir.File("tools.bmp");
    CIconLibraryFile library;
    // Starts as Failed, so a test that never converts cannot pass as having written.
    ConversionOutcome outcome = ConversionOutcome::Failed;
};

// Worked example: widths 30 and 16 store rows of 32 and 16 bytes. The strip is as wide as the
// widest row (32, not 30) and as tall as both icons (24 + 16 = 40). Its pixels are 32 × 40 = 1280
// bytes, they start at 14 + 40 + 1024 = 1078, and the file is 1078 + 1280 = 2358 bytes.
TEST_F(BuildBmpFileTest, TwoIconsOfDifferentWidthsMakeTheWorkedExample)
{
    LibraryImage image = LibraryBuilder()
                             .Icon({ .width = 30, .height = 24, .paletteSeed = 1, .pixelSeed = 1 })
                             .Icon({ .width = 16, .height = 16, .paletteSeed = 2, .pixelSeed = 2 })
                             .Build();
    Load(image);
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Written);

    std::vector<std::uint8_t> strip = Strip();
    auto fileHeader = Field<BITMAPFILEHEADER>(strip, 0);
    auto info = Field<BITMAPINFOHEADER>(strip, 14);
    EXPECT_EQ(strip.size(), 2358u);
    EXPECT_EQ(fileHeader.bfType, kBitmapType);
    EXPECT_EQ(fileHeader.bfSize, 2358u);
    EXPECT_EQ(fileHeader.bfOffBits, 1078u);
    // The reserved fields, pixels per metre and important-colour count are taken from the first
    // icon's headers.
    EXPECT_EQ(fileHeader.bfReserved1, image.FileHeaderOf(0).bfReserved1);
    EXPECT_EQ(fileHeader.bfReserved2, image.FileHeaderOf(0).bfReserved2);
    EXPECT_EQ(info.biWidth, 32);
    EXPECT_EQ(info.biHeight, 40);
    EXPECT_EQ(info.biSizeImage, 1280u);
    EXPECT_EQ(info.biClrImportant, image.InfoHeaderOf(0).biClrImportant);
    EXPECT_EQ(info.biXPelsPerMeter, image.InfoHeaderOf(0).biXPelsPerMeter);

    // Only the first icon's colour table is carried.
    std::vector<std::uint8_t> firstTable(image.bytes.begin() + 14 + 40 + std::ptrdiff_t(image.icons[0].bitmapOffset),
        image.bytes.begin() + std::ptrdiff_t(image.icons[0].rowsOffset));
    EXPECT_TRUE(std::equal(firstTable.begin(), firstTable.end(), strip.begin() + 54));

    // Rows 0-23: the first icon's 32-byte rows, rounding bytes included.
    std::vector<std::uint8_t> first = image.RowsOf(0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), strip.begin() + 1078));
    // Rows 24-39 begin with the second icon's 16-byte rows; the rest is zero.
    std::vector<std::uint8_t> second = image.RowsOf(1);
    for (std::size_t row = 0; row < 16; ++row) {
        auto stripRow = strip.begin() + 1078 + std::ptrdiff_t((24 + row) * 32);
        EXPECT_TRUE(std::equal(second.begin() + std::ptrdiff_t(row * 16), second.begin() + std::ptrdiff_t(row * 16 + 16), stripRow)) << row;
        EXPECT_TRUE(std::all_of(stripRow + 16, stripRow + 32, [](std::uint8_t b) { return b == 0; })) << row;
    }

    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Conversion complete.");
    EXPECT_EQ(messages.Messages()[0].style, MB_OK);
    EXPECT_EQ(messages.Messages()[0].caption, "Quintaro Conversion Utility");
    EXPECT_EQ(messages.Messages()[0].owner, nullptr);
    // After a written strip, the library's bitmap and header lists are emptied.
    EXPECT_TRUE(library.m_iconBitmaps.empty());
    EXPECT_TRUE(library.m_iconHeaders.empty());
}

// Width 20 needs no rounding bytes, and clrUsed 16 gives a 64-byte table. The file is therefore 54
// + 64 + 140 bytes, and everything after the headers is the icon's own contiguous table and rows.
TEST_F(BuildBmpFileTest, SingleIconOfWidthMultipleOfFourIsCopiedAsIs)
{
    LibraryImage image = LibraryBuilder().Icon({ .width = 20, .height = 7, .clrUsed = 16 }).Build();
    Load(image);
    ASSERT_EQ(Build(), 1);
    std::vector<std::uint8_t> strip = Strip();
    std::size_t bitmap = image.icons[0].bitmapOffset;
    // Colour table and rows are the icon's, byte for byte.
    EXPECT_TRUE(std::equal(strip.begin() + 54, strip.end(), image.bytes.begin() + std::ptrdiff_t(bitmap + 54),
        image.bytes.begin() + std::ptrdiff_t(image.icons[0].rowsOffset + 20 * 7)));
    EXPECT_EQ(strip.size(), 54u + 64u + 140u);
}

// Widths 40, 0 and 8 with heights 0, 5 and 3 give a strip 40 wide and 8 tall. Stored rows 0-4 are
// zero. Rows 5-7 hold the third icon's 8 bytes followed by 32 zero bytes each.
TEST_F(BuildBmpFileTest, IconsWithoutPixelsTakeTheirPlaceInTheStrip)
{
    // Height 0 still widens the strip, width 0 still takes its rows: the
    // third icon's rows lie above the second icon's five empty ones.
    LibraryImage image = LibraryBuilder().Icons({ { .width = 40, .height = 0 }, { .width = 0, .height = 5 }, { .width = 8, .height = 3 } }).Build();
    Load(image);
    ASSERT_EQ(Build(), 1);
    std::vector<std::uint8_t> strip = Strip();
    auto info = Field<BITMAPINFOHEADER>(strip, 14);
    EXPECT_EQ(info.biWidth, 40);
    EXPECT_EQ(info.biHeight, 8);
    ASSERT_EQ(strip.size(), 54u + 1024u + 40u * 8u);
    std::vector<std::uint8_t> rows(strip.begin() + 54 + 1024, strip.end());
    std::vector<std::uint8_t> expected(40 * 8, 0);
    std::vector<std::uint8_t> third = image.RowsOf(2);
    for (std::size_t row = 0; row < 3; ++row)
        std::copy_n(third.begin() + std::ptrdiff_t(row * 8), 8, expected.begin() + std::ptrdiff_t((5 + row) * 40));
    EXPECT_EQ(rows, expected);
}

// The width-0 icon adds 1000000 rows of zeroes, so the pixels come to 4 × 1000001 bytes after the
// 54-byte headers and the 1024-byte table.
TEST_F(BuildBmpFileTest, ManyEmptyRowsCostNeitherMemoryNorTime)
{
    // A million rows of 0 bytes under one row of 4: a strip of 4 MB, which
    // is written without a step per empty row.
    Load(LibraryBuilder().Icons({ { .width = 0, .height = 1000000 }, { .width = 4, .height = 1 } }).Build());
    ASSERT_EQ(Build(), 1);
    std::vector<std::uint8_t> strip = Strip();
    EXPECT_EQ(Field<BITMAPINFOHEADER>(strip, 14).biHeight, 1000001);
    EXPECT_EQ(strip.size(), 54u + 1024u + 4u * 1000001u);
}

// The first library gives a strip 2^20 bytes wide and 4097 rows tall. The second gives 65536 × 301
// bytes, about 19.7 MB, from icons of some 70 KB.
TEST_F(BuildBmpFileTest, StripTooLargeIsRefusedBeforeTheOutputIsTouched)
{
    const std::vector<IconSpec> libraries[] = {
        // One row of 2^20 pixels above 4096 rows: a strip of over 4 GiB.
        { { .width = 1 << 20, .height = 1 }, { .width = 4, .height = 4096 } },
        // 20 MB of strip for 70 KB of icons: out of proportion.
        { { .width = 1 << 16, .height = 1 }, { .width = 4, .height = 300 } },
    };
    for (const auto& icons : libraries) {
        // Both libraries run in one test, so the first icon's width tells the two iterations apart
        // in a failure.
        SCOPED_TRACE(icons.front().width);
        // A new library object per iteration: each one opens its own saved file, independent of
        // the fixture's library.
        CIconLibraryFile fresh;
        LibraryBuilder().Icons(icons).Build().Save(libraryPath);
        ASSERT_TRUE(fresh.Open(libraryPath.c_str(), CFile::modeRead));
        ASSERT_EQ(fresh.ReadIcons(), 1);
        SIZE_T largest = 0;
        messages.Clear();
        {
            // Refuses nothing and only records the largest request, to show that the refusal comes
            // before any strip-sized buffer is asked for.
            fault_injection::ScopedAllocationRefuser watch([&](SIZE_T bytes) {
                largest = std::max(largest, bytes);
                return false;
            });
            EXPECT_EQ(fresh.BuildBmpFile(stripPath.c_str()), 0);
        }
        // 2 MiB is far below either strip: 19.7 MB and over 4 GiB.
        EXPECT_LT(largest, SIZE_T(1) << 21);
        EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "The icons of this library are too large for one strip bitmap.  Unable to convert." }));
        EXPECT_FALSE(std::filesystem::exists(stripPath));
    }
}

// With no answer set, the recorded question is declined, and the strip keeps its three bytes.
TEST_F(BuildBmpFileTest, ExistingOutputIsReplacedOnlyAfterYes)
{
    Load(LibraryBuilder().Icon({}).Build());
    WriteFileBytes(stripPath, { 1, 2, 3 });

    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Declined);
    EXPECT_EQ(Strip(), (std::vector<std::uint8_t> { 1, 2, 3 }));
    // The second Build below relies on this: declining releases nothing, so the same loaded
    // library can still be converted.
    EXPECT_EQ(library.m_iconBitmaps.size(), 1u); // nothing released
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Output file " + stripPath + " already exists.\nOverwrite?");
    EXPECT_EQ(messages.Messages()[0].style, MB_ICONWARNING | MB_YESNO);
    EXPECT_EQ(messages.Messages()[0].owner, nullptr);

    messages.Answer(IDYES);
    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(outcome, ConversionOutcome::Written);
    EXPECT_GT(Strip().size(), 3u);
    EXPECT_EQ(messages.Texts().back(), "Conversion complete.");
}

TEST_F(BuildBmpFileTest, OutputThatCannotBeCreatedIsReported)
{
    Load(LibraryBuilder().Icon({}).Build());
    std::filesystem::create_directory(stripPath);
    EXPECT_EQ(Build(), 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Error opening Output File");
    EXPECT_EQ(messages.Messages()[0].style, kWarning);
    EXPECT_EQ(messages.Messages()[0].owner, nullptr);
    EXPECT_EQ(library.m_iconBitmaps.size(), 1u);
}

// Naming the opened library as the output is refused with the same open error, and its bytes stay
// as saved.
TEST_F(BuildBmpFileTest, TheLibraryItselfAsOutputIsLeftUntouched)
{
    LibraryImage image = LibraryBuilder().Icon({}).Build();
    Load(image);
    EXPECT_EQ(library.BuildBmpFile(libraryPath.c_str()), 0);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string> { "Error opening Output File" }));
    // Read once it is let go: on Windows nobody else reads a held file.
    library.Close();
    EXPECT_EQ(ReadFileBytes(libraryPath), image.bytes);
}

// One refusal case: its name, the damage applied to a two-icon library, and the single message
// expected.
struct RefusalCase {
    const char* name;
    std::function<void(LibraryImage&)> damage;
    const char* text;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Icons are numbered from 1 in the text, so damage to InfoHeaderOf(1) is reported as icon 2.
const char* const kNotConvertible = "Icon 2 of the icon library is not an uncompressed 8-bit bitmap with a 40-byte header.  Unable to convert.";

// In BlockShorterThanInfoHeader, a bfSize of 39 ends the bitmap before even its 40-byte info
// header.
const RefusalCase kRefusals[] = {
    { "NoIcons", [](LibraryImage& l) { l.Header().nIcons = 0; }, "The icon library holds no icons.  Unable to convert." },
    { "FourBitsPerPixel", [](LibraryImage& l) { l.InfoHeaderOf(1).biBitCount = 4; }, kNotConvertible },
    { "Compressed", [](LibraryImage& l) { l.InfoHeaderOf(1).biCompression = 1; }, kNotConvertible },
    { "CoreHeader", [](LibraryImage& l) { l.InfoHeaderOf(1).biSize = 12; }, kNotConvertible },
    { "NegativeWidth", [](LibraryImage& l) { l.InfoHeaderOf(1).biWidth = -8; }, kNotConvertible },
    { "NegativeHeight", [](LibraryImage& l) { l.InfoHeaderOf(1).biHeight = -8; }, kNotConvertible },
    { "BlockShorterThanRows", [](LibraryImage& l) { l.FileHeaderOf(1).bfSize = l.FileHeaderOf(1).bfSize - 1; },
        "Icon 2 of the icon library is damaged: its bitmap ends before its rows do.  Unable to convert." },
    { "BlockShorterThanInfoHeader", [](LibraryImage& l) { l.FileHeaderOf(1).bfSize = 39; },
        "Icon 2 of the icon library is damaged: its bitmap ends before its rows do.  Unable to convert." },
    // Icons of width 0 still make rows (a strip of width 0); no rows at all make no strip.
    { "NoRowsAtAll",
        [](LibraryImage& l) {
            // Both heights are 0, so neither icon stores a row and there is nothing to place in a
            // strip.
            l.InfoHeaderOf(0).biHeight = 0;
            l.InfoHeaderOf(1).biHeight = 0;
        },
        "The icons of this library hold no pixels.  Unable to convert." },
};

class BuildBmpFileRefusalTest : public BuildBmpFileTest, public ::testing::WithParamInterface<RefusalCase> { };

// The existing output together with a prepared Yes would expose a refusal made after the overwrite
// question: a question would be recorded first and the two bytes replaced.
TEST_P(BuildBmpFileRefusalTest, RefusesBeforeAskingOrTouchingTheOutput)
{
    LibraryImage image = LibraryBuilder().Icon({ .width = 4, .height = 4 }).Icon({ .width = 8, .height = 8 }).Build();
    GetParam().damage(image);
    Load(image);
    WriteFileBytes(stripPath, { 9, 9 });
    messages.Answer(IDYES);

    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(outcome, ConversionOutcome::Failed);
    ASSERT_EQ(messages.Messages().size(), 1u) << "no overwrite question may come first";
    EXPECT_EQ(messages.Messages()[0].text, GetParam().text);
    EXPECT_EQ(messages.Messages()[0].style, kWarning);
    EXPECT_EQ(messages.Messages()[0].caption, "Quintaro Conversion Utility");
    EXPECT_EQ(messages.Messages()[0].owner, nullptr);
    EXPECT_EQ(Strip(), (std::vector<std::uint8_t> { 9, 9 }));
}

INSTANTIATE_TEST_SUITE_P(Refusals, BuildBmpFileRefusalTest, ::testing::ValuesIn(kRefusals),
    [](const auto& info) { return std::string(info.param.name); });

// RefuseAtLeast(54 + 1024 + 32 × 24 = 1846) refuses any request as large as the whole strip. The
// conversion then throws CMemoryException, shows nothing, creates no file and keeps the library
// loaded.
TEST_F(BuildBmpFileTest, NoMemoryForTheStripRaisesBeforeTheOutputIsCreated)
{
    Load(LibraryBuilder().Icon({ .width = 30, .height = 24 }).Build());
    fault_injection::ScopedAllocationRefuser refuser(fault_injection::RefuseAtLeast(54 + 1024 + 32 * 24));
    EXPECT_THROW(Build(), CMemoryException);
    EXPECT_FALSE(std::filesystem::exists(stripPath));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(library.m_iconBitmaps.size(), 1u);
}

TEST_F(BuildBmpFileTest, ShortWriteRaisesDiskFullAndLeavesNoOutputNorAnythingBesideIt)
{
    Load(LibraryBuilder().Icon({ .width = 30, .height = 24 }).Build());
    // The limiter answers 1000 whatever is asked, less than the 1846-byte strip, so a write of it
    // comes up short.
    fault_injection::ScopedFileFaults fullDisk(fault_injection::LimitWrites([](std::size_t) { return std::size_t(1000); }));
    try {
        Build();
        FAIL() << "a full disk must raise";
    } catch (const CFileException& error) {
        // The raised error names both the cause and the output's path.
        EXPECT_EQ(error.m_cause, CFileException::diskFull);
        EXPECT_EQ(error.m_strFileName, stripPath);
    }
    EXPECT_FALSE(std::filesystem::exists(stripPath));
    // The folder holds only the library, so nothing written for the strip stays behind under
    // another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(stripPath).parent_path()),
                  std::filesystem::directory_iterator()),
        1)
        << "only the library";
    EXPECT_TRUE(messages.Messages().empty());
}

} // namespace
