// info: what a library holds, read from the untrusted file without ever
// reading past a record; a damaged library gets the reader's messages.
#include "tests/cli/cli_lines.h"
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using std::to_string;

// Icons 1 and 2 share a colour table; icon 3's has other colours, icon 4's
// fewer entries.
LibraryImage FourIcons()
{
    // Icon 1's grid is 8 x 8 and icon 3's -2 x -3, which info prints as they are; icon 2 keeps the
    // default 16 x 16 and icon 1's table; icon 4 has 4 bits per pixel, hence a 16-entry table.
    return LibraryBuilder()
        .Icons({ IconSpec { .width = 32, .height = 32, .gridWidth = 8, .gridHeight = 8 }, IconSpec { .pixelSeed = 2 },
            IconSpec { .width = 30, .height = 20, .paletteSeed = 1, .gridWidth = -2, .gridHeight = -3 },
            IconSpec { .width = 8, .height = 8, .bitCount = 4 } })
        .Build();
}

// The header offset is passed in rather than read from `library` because a test may move a header
// where only the chain finds it; `i` counts from 0 and is printed from 1.
std::string IconLine(LibraryImage& library, std::size_t i, std::size_t headerOffset, const std::string& rest)
{
    return "icon " + to_string(i + 1) + ": header at " + to_string(headerOffset) + ", bitmap at "
        + to_string(library.icons[i].bitmapOffset) + ", " + rest + "\n";
}

TEST(CliInfo, ListsEveryIconOfTheChainAndTheColourTablesThatDiffer)
{
    TempDir dir;
    LibraryImage library = FourIcons();
    // Move icon 2's header to the end of the file, so that only the chain
    // tells where it is.
    std::size_t moved = library.bytes.size();
    // A copy of icon 2's header goes at the old end of the file; the header where it was stays,
    // but nothing points at it any more.
    library.At<IconHeader>(moved) = library.IconHeaderOf(1);
    // Icon 1's next offset now leads to the copy, so info must follow the chain instead of
    // assuming headers lie in file order.
    library.IconHeaderOf(0).dwNextOffset = static_cast<std::uint32_t>(moved);
    library.Save(dir.File("lib.ico"));
    // Kept to check after the run that info did not change the file.
    std::vector<std::uint8_t> before = ReadFileBytes(dir.File("lib.ico"));

    ProcessResult result = RunCli({ "info", dir.File("lib.ico") });
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // Icons 3 and 4 get notes because their tables differ from icon 1's; icon 2 shares it and gets
    // none, and the last note names the option for own colours.
    EXPECT_EQ(result.out,
        "Library: " + dir.File("lib.ico") + "\nVersion: 6\nIcons: 4\n"
            + IconLine(library, 0, library.icons[0].headerOffset, "32 x 32, 8 bits per pixel, 256 colours, grid 8 x 8")
            + IconLine(library, 1, moved, "16 x 16, 8 bits per pixel, 256 colours, no grid")
            + IconLine(library, 2, library.icons[2].headerOffset, "30 x 20, 8 bits per pixel, 256 colours, grid -2 x -3")
            + IconLine(library, 3, library.icons[3].headerOffset, "8 x 8, 4 bits per pixel, 16 colours, no grid")
            + "Note: icon 3's colour table differs from icon 1's; the strip shows icon 3 in icon 1's colours.\n"
            + "Note: icon 4's colour table differs from icon 1's; the strip shows icon 4 in icon 1's colours.\n"
            + "Note: quintaro-cli to-bmp --own-colours writes a strip that shows each icon in its own colours.\n");
    EXPECT_EQ(ReadFileBytes(dir.File("lib.ico")), before);
}

// Rows counted from the strip's top as 0, as paint programs count: icon 1
// takes the lowest rows; an icon without rows takes none.
TEST(CliInfo, GivesEachIconsRowsInTheStrip)
{
    TempDir dir;
    // Heights 20, 0, 16 and 12 add up to a 48-row strip; counted from the top, icon 4 takes rows 0
    // to 11, icon 3 rows 12 to 27, icon 2 none and icon 1 rows 28 to 47.
    LibraryImage library = LibraryBuilder()
                               .Icons({ IconSpec { .width = 24, .height = 20 }, IconSpec { .width = 5, .height = 0 },
                                   IconSpec { .pixelSeed = 2 }, IconSpec { .width = 8, .height = 12, .pixelSeed = 3 } })
                               .Build();
    library.Save(dir.File("lib.ico"));

    ProcessResult result = RunCli({ "info", dir.File("lib.ico") });
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    for (const char* line : { "icon 1: ", "icon 2: ", "icon 3: ", "icon 4: " })
        EXPECT_NE(result.out.find(line), std::string::npos) << result.out;
    // Each search includes the start of the next icon's line, which pins the rows to the icon
    // whose line ends there.
    EXPECT_NE(result.out.find("no grid, rows 28 to 47 of the strip\nicon 2: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("no grid, no rows in the strip\nicon 3: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("no grid, rows 12 to 27 of the strip\nicon 4: "), std::string::npos) << result.out;
    // Icon 4's line is the last, so the search ends at its newline.
    EXPECT_NE(result.out.find("no grid, rows 0 to 11 of the strip\n"), std::string::npos) << result.out;
}

TEST(CliInfo, LibraryWithoutIcons)
{
    TempDir dir;
    LibraryImage library = LibraryBuilder().Build();
    // A negative count must be reported as 0 icons, with no icon lines after it.
    library.Header().nIcons = -1;
    library.Save(dir.File("lib.ico"));

    ProcessResult result = RunCli({ "info", dir.File("lib.ico") });
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "Library: " + dir.File("lib.ico") + "\nVersion: 6\nIcons: 0\n");
}

// A damage that leaves icon 2's bitmap block too small for what it claims, and the text expected
// on icon 2's line.
struct ShortBlockCase {
    const char* name;
    std::function<void(LibraryImage&)> damage;
    std::string iconTwo; // what the line of icon 2 says after its offsets
};

void PrintTo(const ShortBlockCase& c, std::ostream* os) { *os << c.name; }

class CliInfoShortBitmapBlock : public testing::TestWithParam<ShortBlockCase> {};

// The reader accepts IconBitmap blocks too short for what info describes;
// info stays inside each block (the sanitizer build would catch a read
// past its end) and says what is missing.
TEST_P(CliInfoShortBitmapBlock, IsDescribedWithoutReadingPastItsEnd)
{
    // Two icons of default size and table; only the second is damaged, so icon 1 gives the table
    // that icon 2 is compared with.
    TempDir dir;
    LibraryImage library = LibraryBuilder().Icons({ IconSpec {}, IconSpec {} }).Build();
    GetParam().damage(library);
    library.Save(dir.File("lib.ico"));

    ProcessResult result = RunCli({ "info", dir.File("lib.ico") });
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find(IconLine(library, 1, library.icons[1].headerOffset, GetParam().iconTwo)), std::string::npos)
        << result.out;
    // A table that cannot be read in full is still reported as differing from icon 1's.
    EXPECT_NE(result.out.find("Note: icon 2's colour table differs"), std::string::npos) << result.out;
}

// 39 bytes is one less than the 40-byte information header; 40 + 1023 leaves the table one byte
// short of 256 entries of 4 bytes (1024); a biSize near 2^32 puts the table's start far past the
// block.
INSTANTIATE_TEST_SUITE_P(Cases, CliInfoShortBitmapBlock,
    testing::Values(
        ShortBlockCase { "NoRoomForTheInfoHeader", [](LibraryImage& l) { l.FileHeaderOf(1).bfSize = 39; },
            "bitmap of 53 bytes, too short for its information header, no grid" },
        ShortBlockCase { "ColourTableCutShort", [](LibraryImage& l) { l.FileHeaderOf(1).bfSize = 40 + 1023; },
            "16 x 16, 8 bits per pixel, 256 colours (the colour table runs past the end of the bitmap), no grid" },
        ShortBlockCase { "HugeInfoHeaderSize", [](LibraryImage& l) { l.InfoHeaderOf(1).biSize = 0xFFFFFFF0u; },
            "16 x 16, 8 bits per pixel, 256 colours (the colour table runs past the end of the bitmap), no grid" }),
    [](const testing::TestParamInfo<ShortBlockCase>& info) { return info.param.name; });

// A damage that the reader itself rejects, and the start of the standard error it must print.
struct DamageCase {
    const char* name;
    std::function<void(LibraryImage&)> damage;
    std::string err; // empty: one line saying that lib.ico could not be read
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class CliInfoDamagedLibrary : public testing::TestWithParam<DamageCase> {};

TEST_P(CliInfoDamagedLibrary, GetsTheReadersMessagesAndStatusOne)
{
    TempDir dir;
    LibraryImage library = FourIcons();
    GetParam().damage(library);
    library.Save(dir.File("lib.ico"));

    // Run in the folder with a bare name, so the messages show lib.ico as given.
    ProcessResult result = RunCli({ "info", "lib.ico" }, { .workingDirectory = dir.Path().string() });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    // Without a given text the phrase must appear on the first line: find returns npos when it is
    // missing, and npos is never below the newline's position.
    if (GetParam().err.empty())
        EXPECT_LT(result.err.find("<lib.ico> could not be read"), result.err.find('\n')) << result.err;
    else
        EXPECT_TRUE(BeginsWithText(result.err, GetParam().err)) << result.err;
}

// 381 is one byte short of the 382-byte header; 5 bytes into icon 3's grid cuts the grid short; 1
// << 30 sends the chain far beyond a file this small; zeroing icon 4's type word leaves a block
// that is not read as a bitmap.
INSTANTIATE_TEST_SUITE_P(Cases, CliInfoDamagedLibrary,
    testing::Values(DamageCase { "HeaderCutShort", [](LibraryImage& l) { l.Truncate(381); }, "ReadIcons/Reading File Header - Error reading file\n" },
        DamageCase { "GridCutShort", [](LibraryImage& l) { l.Truncate(l.icons[2].gridOffset + 5); },
            "ReadIcons/Reading Grid - Error reading file\n" },
        DamageCase { "ChainLeadsBeyondTheFile", [](LibraryImage& l) { l.IconHeaderOf(1).dwNextOffset = 1u << 30; },
            "ReadIcons/Reading Icon Header - Error reading file\n" },
        DamageCase { "NotABitmap", [](LibraryImage& l) { l.FileHeaderOf(3).bfType = 0; }, "" }),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(CliInfo, MissingFileCannotBeOpened)
{
    TempDir dir;
    ProcessResult result = RunCli({ "info", "missing.ico" }, { .workingDirectory = dir.Path().string() });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    // The reader's text begins with an empty line before its message; the command line's own line
    // then adds the system's reason.
    EXPECT_EQ(result.err, "\n...Error opening file missing.ico.\nquintaro-cli: missing.ico: No such file or directory\n");
}

} // namespace
