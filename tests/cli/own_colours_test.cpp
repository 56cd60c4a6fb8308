// quintaro-cli --own-colours: the strip of each icon in its own colours,
// written and read back, told beforehand by diff, and the notes of info.
#include "tests/cli/cli_lines.h"
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each test gets its own temporary folder holding lib.ico, a library of three icons with different
// colour tables, built fresh in SetUp.
class CliOwnColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Icons 1 and 2 have tables of their own; icon 3's has 16 entries.
        library = LibraryBuilder()
                      .Icons({ IconSpec { .width = 30, .height = 20, .paletteSeed = 1 }, IconSpec { .paletteSeed = 2, .pixelSeed = 2 },
                          IconSpec { .width = 5, .height = 3, .clrUsed = 16, .paletteSeed = 3, .pixelSeed = 3 } })
                      .Build();
        // The saved bytes stay in `library`, so the round-trip test compares the converted file
        // against exactly what went in.
        library.Save(dir.File("lib.ico"));
    }

    // Paints the strip's pixel at x, stored row `row` in the colour of entry
    // `index` of the table of `seed`.
    static void Paint(Bytes& bmp, std::size_t x, std::size_t row, std::uint8_t seed, std::uint8_t index)
    {
        // Entries are taken four bytes apart and their first three bytes become the pixel, which
        // is how a BMP colour table entry lines up with a 24-bit pixel; entry 5, for instance, is
        // bytes 20 to 22.
        Bytes table = PaletteFor({ .paletteSeed = seed });
        // The 54 header bytes come first, and each stored row is taken as 32 pixels of 3 bytes, 96
        // bytes, which needs no padding to a multiple of 4; Paint(strip, 2, 21, 2, 5) lands at 54
        // + 2016 + 6 = 2076.
        std::size_t at = 54 + row * 32 * 3 + 3 * x;
        std::copy_n(table.begin() + 4 * index, 3, bmp.begin() + std::ptrdiff_t(at));
    }

    TempDir dir;
    LibraryImage library;
};

TEST_F(CliOwnColours, BmpAndPngComeBackByteForByte)
{
    // Both forms go through the same checks. The second pass finds back.ico already there, which
    // is why the to-ico run passes --yes.
    for (const char* name : { "strip.bmp", "strip.png" }) {
        SCOPED_TRACE(name);
        bool png = std::string(name).ends_with(".png");
        ProcessResult out = RunCli({ "to-bmp", "--own-colours", dir.File("lib.ico"), dir.File(name) });
        EXPECT_EQ(out.exitStatus, 0) << out.err;
        // Icon 3's table holds 16 entries and its pixels lie beyond them, so the conversion warns
        // but still succeeds.
        EXPECT_NE(out.err.find("pixels, the first of them in icon 3, have a colour index beyond their icon's colour table"),
            std::string::npos)
            << out.err;
        EXPECT_EQ(out.out, Completed(dir.File(name)));
        Bytes strip = ReadFileBytes(dir.File(name));
        ASSERT_GE(strip.size(), 30u);
        // In a PNG, byte 25 is the colour type in the IHDR chunk, after the 8-byte signature,
        // chunk length, type, width, height and bit depth. In a BMP, byte 28 is the bit count,
        // inside the 40-byte header that follows the 14-byte file header.
        if (png)
            EXPECT_EQ(strip[25], 2) << "colour type: RGB";
        else
            EXPECT_EQ(strip[28], 24) << "bits per pixel";

        // The options go after the names too.
        ProcessResult back = RunCli({ "to-ico", dir.File(name), dir.File("lib.ico"), dir.File("back.ico"), "--own-colours", "--yes" });
        EXPECT_EQ(back.exitStatus, 0) << back.err;
        EXPECT_EQ(ReadFileBytes(dir.File("back.ico")), library.bytes);
    }
}

TEST_F(CliOwnColours, DiffTellsTheEditsAndTheRefusalBeforehand)
{
    ASSERT_EQ(RunCli({ "to-bmp", "--own-colours", dir.File("lib.ico"), dir.File("strip.bmp") }).exitStatus, 0);
    Bytes strip = ReadFileBytes(dir.File("strip.bmp"));
    // Icon 2 (stored rows 20-35) gets a colour of its own table.
    Paint(strip, 2, 21, 2, 5);
    // edited.bmp holds only this change; foreign.bmp below is built on top of it.
    WriteFileBytes(dir.File("edited.bmp"), strip);
    // Icon 1's colour on icon 2: stored row 30 is y = 38 - 30 = 8.
    Paint(strip, 6, 30, 1, 100);
    WriteFileBytes(dir.File("foreign.bmp"), strip);

    // With --own-colours, diff matches each icon's pixels against that icon's own table. The
    // colour taken from icon 2's table therefore counts as one changed pixel, and the other icons
    // count as unchanged.
    ProcessResult diff = RunCli({ "diff", "--own-colours", dir.File("edited.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(diff.exitStatus, 0) << diff.err;
    EXPECT_EQ(diff.out, "Strip: " + dir.File("edited.bmp") + "\nForm: BMP, 40-byte header, 24 bits per pixel, uncompressed\n"
            "Read: by colour, each icon against its own colour table (--own-colours)\n"
            "icon 1: 0 pixels changed\nicon 2: 1 pixel changed\nicon 3: 0 pixels changed\n");

    // Only the pixel from icon 1's table is reported, although foreign.bmp also carries the edit
    // from edited.bmp.
    const std::string refusal = "Bitmap file has 1 pixel in a colour that its icon's own colour table does not hold, in "
                                "icon 2 at x = 6, y = 8 (from the top-left corner, counting from 0).  Unable to convert.\n";
    ProcessResult refused = RunCli({ "diff", "--own-colours", dir.File("foreign.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(BeginsWithText(refused.err, refusal)) << refused.err;

    ProcessResult toIco = RunCli({ "to-ico", "--own-colours", dir.File("foreign.bmp"), dir.File("lib.ico"), dir.File("new.ico") });
    EXPECT_EQ(toIco.exitStatus, 1);
    EXPECT_TRUE(BeginsWithText(toIco.err, refusal)) << toIco.err;
    EXPECT_FALSE(fs::exists(dir.File("new.ico"))) << "a refused strip creates no output";
}

TEST_F(CliOwnColours, ExistingStripIsAskedAboutAndStrictIsWrongUsage)
{
    WriteFileBytes(dir.File("strip.bmp"), Bytes { 1, 2, 3 });
    // The 3-byte strip.bmp already exists, so --no declines the overwrite with exit status 3, and
    // the file keeps its bytes.
    ProcessResult declined = RunCli({ "to-bmp", "--own-colours", "--no", dir.File("lib.ico"), dir.File("strip.bmp") });
    EXPECT_EQ(declined.exitStatus, 3);
    EXPECT_EQ(ReadFileBytes(dir.File("strip.bmp")), (Bytes { 1, 2, 3 }));

    // The expected status is 2 rather than 1, even though strip.bmp is not a readable bitmap, so
    // the clash between the two options is what gets reported.
    ProcessResult strict = RunCli({ "to-ico", "--strict", "--own-colours", dir.File("strip.bmp"), dir.File("lib.ico"), dir.File("new.ico") });
    EXPECT_EQ(strict.exitStatus, 2);
    EXPECT_NE(strict.err.find("--strict excludes --own-colours"), std::string::npos) << strict.err;
    EXPECT_FALSE(fs::exists(dir.File("new.ico")));
}

TEST_F(CliOwnColours, InfoNamesTheModeAndTheColourOfIndicesBeyondATable)
{
    ProcessResult info = RunCli({ "info", dir.File("lib.ico") });
    EXPECT_EQ(info.exitStatus, 0) << info.err;
    // Icon 3's pixels, 3 * 31 + row * 7 + x * 3, all lie beyond its 16 entries.
    EXPECT_NE(info.out.find("Note: quintaro-cli to-bmp --own-colours writes a strip that shows each icon in its own colours.\n"
                            "Note: 15 pixels of icon 3 have a colour index beyond its colour table of 16 colours; --own-colours shows "
                            "them in magenta (red 255, green 0, blue 255).\n"),
        std::string::npos)
        << info.out;
}

} // namespace
