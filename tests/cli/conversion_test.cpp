// to-bmp and to-ico: the conversions run, their messages reach the right
// stream with their exact text, and each outcome has its exit status.
#include "tests/cli/case_name.h"
#include "tests/cli/cli_lines.h"
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using Arguments = std::vector<std::string>;

LibraryImage ThreeIcons()
{
    return LibraryBuilder()
        .Icons({ IconSpec { .width = 30, .height = 20, .gridWidth = 3, .gridHeight = 2 }, IconSpec { .pixelSeed = 2 },
            IconSpec { .width = 8, .height = 12, .pixelSeed = 3 } })
        .Build();
}

std::uint32_t ReadLe32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 | std::uint32_t(bytes.at(offset + 3)) << 24;
}


TEST(CliConversion, StripEditedAndWrittenBackChangesOnlyThatPixel)
{
    TempDir dir;
    LibraryImage library = ThreeIcons();
    library.Save(dir.File("lib.ico"));

    ProcessResult toBmp = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") });
    EXPECT_EQ(toBmp.exitStatus, 0);
    EXPECT_EQ(toBmp.out, Completed(dir.File("strip.bmp")));
    EXPECT_EQ(toBmp.err, "");

    // The first stored strip row begins with the first icon's first row.
    std::vector<std::uint8_t> strip = ReadFileBytes(dir.File("strip.bmp"));
    std::uint8_t& pixel = strip.at(ReadLe32(strip, 10));
    pixel = static_cast<std::uint8_t>(~pixel);
    WriteFileBytes(dir.File("strip.bmp"), strip);

    ProcessResult toIco = RunCli({ "to-ico", dir.File("strip.bmp"), dir.File("lib.ico"), dir.File("new.ico") });
    EXPECT_EQ(toIco.exitStatus, 0);
    EXPECT_EQ(toIco.out, Completed(dir.File("new.ico")));
    EXPECT_EQ(toIco.err, "");

    std::vector<std::uint8_t> expected = library.bytes;
    expected.at(library.icons[0].rowsOffset) = pixel;
    EXPECT_EQ(ReadFileBytes(dir.File("new.ico")), expected);
    EXPECT_EQ(ReadFileBytes(dir.File("lib.ico")), library.bytes);
}

struct NameCase {
    Arguments arguments; // run in a folder holding lib.ico and strip.bmp
    std::string err;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << CaseName(c.arguments); }

class CliNames : public testing::TestWithParam<NameCase> {};

// Names are passed exactly as typed: "" is missing, a blank and a relative
// name are names. The command's own messages are warnings, so they go to
// standard error, and one that ends in a newline gets no second one.
// Icons without columns: the strip is 0 pixels wide, its height the icons'
// heights added up, and holds no pixel bytes; it comes back byte for byte.
TEST(CliConversion, IconsOfWidthZeroConvertBothWays)
{
    TempDir dir;
    LibraryImage library = LibraryBuilder().Icon({ .width = 0, .height = 5 }).Icon({ .width = 0, .height = 3 }).Build();
    library.Save(dir.File("lib.ico"));

    ProcessResult toBmp = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") });
    EXPECT_EQ(toBmp.exitStatus, 0) << toBmp.err;
    std::vector<std::uint8_t> strip = ReadFileBytes(dir.File("strip.bmp"));
    EXPECT_EQ(ReadLe32(strip, 18), 0u) << "biWidth";
    EXPECT_EQ(ReadLe32(strip, 22), 8u) << "biHeight";
    EXPECT_EQ(ReadLe32(strip, 34), 0u) << "biSizeImage";
    EXPECT_EQ(strip.size(), ReadLe32(strip, 10)) << "no pixel bytes behind the colour table";

    for (const char* mode : { "--strict", "" }) {
        SCOPED_TRACE(mode);
        Arguments arguments = { "to-ico", dir.File("strip.bmp"), dir.File("lib.ico"), dir.File("new.ico") };
        if (*mode != '\0')
            arguments.insert(arguments.begin(), mode);
        std::filesystem::remove(dir.File("new.ico"));
        ProcessResult toIco = RunCli(arguments);
        EXPECT_EQ(toIco.exitStatus, 0) << toIco.err;
        EXPECT_EQ(ReadFileBytes(dir.File("new.ico")), library.bytes);
    }
    // No PNG is 0 pixels wide: the reason, and nothing written.
    ProcessResult toPng = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.png") });
    EXPECT_EQ(toPng.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("strip.png")));
}

TEST_P(CliNames, AreTakenExactlyAsGiven)
{
    TempDir dir;
    ThreeIcons().Save(dir.File("lib.ico"));
    WriteFileBytes(dir.File("strip.bmp"), { 'B', 'M' });

    ProcessResult result = RunCli(GetParam().arguments, { .workingDirectory = dir.Path().string() });
    // An empty name is wrong usage; any other name is tried.
    EXPECT_EQ(result.exitStatus, std::ranges::count(GetParam().arguments, "") > 0 ? 2 : 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(BeginsWithText(result.err, GetParam().err)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.bmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ico")));
}

INSTANTIATE_TEST_SUITE_P(Cases, CliNames,
    testing::Values(NameCase { { "to-bmp", "", "out.bmp" }, "Input and Output File Names are required\n" },
        NameCase { { "to-bmp", "lib.ico", "" }, "Input and Output File Names are required\n" },
        NameCase { { "to-ico", "", "lib.ico", "out.ico" }, "All File Names are required\n" },
        NameCase { { "to-ico", "strip.bmp", "", "out.ico" }, "All File Names are required\n" },
        NameCase { { "to-ico", "strip.bmp", "lib.ico", "" }, "All File Names are required\n" },
        NameCase { { "to-bmp", " ", "out.bmp" }, "\n...Error opening file  .\n" },
        NameCase { { "to-bmp", "missing.ico", "out.bmp" }, "\n...Error opening file missing.ico.\n" },
        NameCase { { "to-ico", "strip.bmp", "./missing.ico", "out.ico" }, "\n...Error opening file ./missing.ico.\n" }),
    NameByArguments());

struct DamageCase {
    const char* name;
    std::function<void(LibraryImage&)> damage;
    Arguments arguments; // run in a folder holding the damaged lib.ico and strip.bmp
    // The exact text on standard error; empty for the line of a library
    // refused without a message, which names the library and ends the run.
    std::function<std::string(const TempDir&)> err;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class CliConversionOfDamagedLibrary : public testing::TestWithParam<DamageCase> {};

TEST_P(CliConversionOfDamagedLibrary, FailsWithTheReadersMessageOrOneLineOfItsOwn)
{
    TempDir dir;
    LibraryImage library = ThreeIcons();
    GetParam().damage(library);
    library.Save(dir.File("lib.ico"));
    WriteFileBytes(dir.File("strip.bmp"), { 'B', 'M' });

    ProcessResult result = RunCli(GetParam().arguments, { .workingDirectory = dir.Path().string() });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    if (GetParam().err) {
        EXPECT_TRUE(BeginsWithText(result.err, GetParam().err(dir))) << result.err;
    } else {
        EXPECT_LT(result.err.find("<lib.ico> could not be read"), result.err.find('\n')) << result.err;
    }
}

void WrongVersion(LibraryImage& library) { library.Header().wVersion = 5; }
void WrongSignature(LibraryImage& library) { library.Header().szSignature[0] = 'c'; }
void NotABitmap(LibraryImage& library) { library.FileHeaderOf(1).bfType = 0x4D43; }
// The first icon's chain leads back to itself, for as many icons as the
// count allows: loading stops when the records reach their allowance.
void ChainInACircle(LibraryImage& library)
{
    library.Header().nIcons = 32767;
    library.IconHeaderOf(0).dwNextOffset = std::uint32_t(library.icons[0].headerOffset);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliConversionOfDamagedLibrary,
    testing::Values(DamageCase { "WrongVersion", WrongVersion, { "to-bmp", "lib.ico", "out.bmp" },
                        [](const TempDir& dir) { return "Error, icon file <" + dir.File("lib.ico") + "> is bad or incompatible version\n"; } },
        DamageCase { "WrongSignature", WrongSignature, { "to-bmp", "lib.ico", "out.bmp" },
            [](const TempDir& dir) { return "Error in icon file <" + dir.File("lib.ico") + ">.\n\nPlease delete and create new icons.\n"; } },
        DamageCase { "NotABitmapToBmp", NotABitmap, { "to-bmp", "lib.ico", "out.bmp" }, nullptr },
        DamageCase { "NotABitmapToIco", NotABitmap, { "to-ico", "strip.bmp", "lib.ico", "out.ico" },
            [](const TempDir&) {
                return std::string("The icon library <lib.ico> could not be read: an icon's bitmap is missing, cut short or not a BMP image.\n");
            } },
        DamageCase { "ChainInACircle", ChainInACircle, { "to-bmp", "lib.ico", "out.bmp" },
            [](const TempDir&) {
                return std::string("The icon library <lib.ico> could not be read: its icons take more memory than a file of its length "
                                   "can hold; its chain of icons may run in a circle.\n");
            } }),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

#ifndef _WIN32
// An error of the file layer leaves RunConversion as an exception; the
// guard's report is printed like any other warning. A file-size limit makes
// the write of the strip fail.
TEST(CliConversion, FileErrorIsReportedByTheGuardOnStandardError)
{
    TempDir dir;
    LibraryBuilder().Icon(IconSpec { .width = 32, .height = 32 }).Build().Save(dir.File("lib.ico"));

    ProcessResult result = RunProcess({ "/bin/sh", "-c", "ulimit -f 1 && trap '' XFSZ && exec \"$0\" \"$@\"", QUINTARO_CLI,
        "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Disk full while accessing " + dir.File("strip.bmp") + ".\nquintaro-cli: " + dir.File("strip.bmp")
            + ": File too large\n")
        << "the system's own reason follows the dialog's text";
}
#endif

} // namespace
