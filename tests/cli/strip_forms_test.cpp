// The command line's strip in other forms: a PNG written and read back, a
// 24-bit BMP read by colour (or refused with --strict, as the dialog
// does), and diff, which reads and tells without writing.
#include "tests/cli/cli_lines.h"
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Reads four little-endian bytes. The top byte is widened before the shift by 24, because a byte
// of 128 or more promoted to int would overflow there; at() throws on a short buffer.
std::uint32_t Le32(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t(b.at(at + 3)) << 24; }

// Writes v as four little-endian bytes, low byte first.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + std::size_t(i)) = static_cast<std::uint8_t>(v >> (8 * i));
}

// The 8-bit strip `strip` as a 24-bit BMP of the same colours, as a paint
// program that works in colour saves it.
Bytes AsColours(const Bytes& strip)
{
    // Offset 18 holds the width, 22 the height, and 10 the place where the pixels start, which is
    // named rows here.
    std::uint32_t width = Le32(strip, 18), height = Le32(strip, 22), rows = Le32(strip, 10);
    // Rows of a 24-bit BMP are padded to a multiple of 4 bytes: a width of 30 gives 90 bytes,
    // rounded up to 92.
    std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    Bytes out(54 + rowBytes * height, 0);
    // The 54 header bytes are copied and patched: file size at 2, pixels straight after the header
    // at 10 since there is no table, 24 bits at 28, image size at 34, and 0 colours used at 46.
    std::copy_n(strip.begin(), 54, out.begin());
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, 54);
    out[28] = 24;
    Put32(out, 34, rowBytes * height);
    Put32(out, 46, 0);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            // Source rows are indexed as width bytes each, and an index's colour is read from the
            // table that starts at byte 54, four bytes per entry.
            std::uint8_t index = strip.at(rows + y * width + x);
            std::copy_n(strip.begin() + 54 + 4 * index, 3, out.begin() + 54 + y * rowBytes + 3 * x);
        }
    return out;
}

// The listing is sorted because directory iteration has no set order and the listings are compared
// as vectors.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class CliStripForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both icons use palette seed 4. The colour tests below turn an index into a colour and
        // back, and expect the same index in icon 2.
        library = LibraryBuilder()
                      .Icons({ IconSpec { .width = 30, .height = 20, .paletteSeed = 4 }, IconSpec { .paletteSeed = 4, .pixelSeed = 2 } })
                      .Build();
        library.Save(dir.File("lib.ico"));
        ASSERT_EQ(RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") }).exitStatus, 0);
    }

    TempDir dir;
    LibraryImage library;
};

TEST_F(CliStripForms, PngNameWritesAPalettePngThatComesBackExactly)
{
    // The capitalised extension .Png still selects PNG output.
    ProcessResult toPng = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.Png") });
    EXPECT_EQ(toPng.exitStatus, 0) << toPng.err;
    EXPECT_EQ(toPng.out, Completed(dir.File("strip.Png")));
    Bytes png = ReadFileBytes(dir.File("strip.Png"));
    ASSERT_GE(png.size(), 26u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // Colour type 3, palette, sits in byte 25, inside the IHDR chunk that follows the signature
    // checked above.
    EXPECT_EQ(png[25], 3) << "colour type: palette";

    ProcessResult back = RunCli({ "to-ico", dir.File("strip.Png"), dir.File("lib.ico"), dir.File("new.ico") });
    EXPECT_EQ(back.exitStatus, 0) << back.err;
    EXPECT_EQ(ReadFileBytes(dir.File("new.ico")), library.bytes);
}

TEST_F(CliStripForms, ColourBmpIsReadByColourUnlessStrict)
{
    Bytes strip = ReadFileBytes(dir.File("strip.bmp"));
    // Paint icon 2's first stored row's first pixel in the colour of index 7.
    std::uint32_t rows = Le32(strip, 10), width = Le32(strip, 18);
    // Icon 1 is 20 pixels tall, so stored row 20 is icon 2's first; the expected library gets the
    // same 7 at the start of icon 2's rows.
    strip.at(rows + 20 * width) = 7;
    WriteFileBytes(dir.File("colours.bmp"), AsColours(strip));
    Bytes expected = library.bytes;
    expected.at(library.icons[1].rowsOffset) = 7;

    // --strict accepts only an uncompressed 8-bit BMP, so the 24-bit file is refused with exit
    // status 1.
    ProcessResult strict = RunCli({ "to-ico", "--strict", dir.File("colours.bmp"), dir.File("lib.ico"), dir.File("strict.ico") });
    EXPECT_EQ(strict.exitStatus, 1);
    EXPECT_TRUE(BeginsWithText(strict.err, "Bitmap file is not an uncompressed 8-bit bitmap.  Unable to convert.\n")) << strict.err;
    EXPECT_FALSE(fs::exists(dir.File("strict.ico"))) << "a refused strip creates no output";

    ProcessResult read = RunCli({ "to-ico", dir.File("colours.bmp"), dir.File("lib.ico"), dir.File("new.ico") });
    EXPECT_EQ(read.exitStatus, 0) << read.err;
    EXPECT_EQ(read.out, Completed(dir.File("new.ico")));
    EXPECT_EQ(ReadFileBytes(dir.File("new.ico")), expected);
}

TEST_F(CliStripForms, DiffTellsHowTheStripIsReadAndWritesNothing)
{
    Bytes strip = ReadFileBytes(dir.File("strip.bmp"));
    std::uint32_t rows = Le32(strip, 10);
    // XOR with 1 always changes the index, so icon 1's first two stored pixels differ and diff
    // counts exactly 2.
    strip.at(rows) = static_cast<std::uint8_t>(strip.at(rows) ^ 1);
    strip.at(rows + 1) = static_cast<std::uint8_t>(strip.at(rows + 1) ^ 1);
    WriteFileBytes(dir.File("edited.bmp"), strip);
    WriteFileBytes(dir.File("colours.bmp"), AsColours(strip));

    // The listing taken before the four diff runs must match the one taken after the last.
    const std::vector<fs::path> before = FilesIn(dir.Path());

    ProcessResult byIndex = RunCli({ "diff", dir.File("edited.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(byIndex.exitStatus, 0) << byIndex.err;
    EXPECT_EQ(byIndex.out, "Strip: " + dir.File("edited.bmp") + "\nForm: BMP, 40-byte header, 8 bits per pixel, uncompressed\n"
            "Read: by index (its colour table is the first icon's)\nicon 1: 2 pixels changed\nicon 2: 0 pixels changed\n");

    ProcessResult byColour = RunCli({ "diff", dir.File("colours.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(byColour.exitStatus, 0) << byColour.err;
    EXPECT_NE(byColour.out.find("Form: BMP, 40-byte header, 24 bits per pixel, uncompressed\n"
                                "Read: by colour (its colour table is not the first icon's)\n"),
        std::string::npos)
        << byColour.out;

    ProcessResult strict = RunCli({ "diff", "--strict", dir.File("colours.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(strict.exitStatus, 1);
    EXPECT_EQ(strict.out, "");
    EXPECT_TRUE(BeginsWithText(strict.err, "Bitmap file is not an uncompressed 8-bit bitmap.  Unable to convert.\n")) << strict.err;

    ProcessResult missing = RunCli({ "diff", dir.File("none.bmp"), dir.File("lib.ico") });
    EXPECT_EQ(missing.exitStatus, 1);
    // A missing file gives two lines: first one beginning "...Error opening file", then one with
    // the program's name, the file and the system's error text.
    EXPECT_EQ(missing.err, "\n...Error opening file " + dir.File("none.bmp") + ".\nquintaro-cli: " + dir.File("none.bmp") + ": No such file or directory\n");
    EXPECT_EQ(FilesIn(dir.Path()), before) << "diff wrote a file";
}

} // namespace
