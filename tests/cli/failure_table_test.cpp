// Every failure the command line can print, from real files made by our own
// code and by the tools users have (Pillow, ImageMagick): the dialog's text
// first, exactly, then the lines that name the file, say why and give the
// way forward, and the exit status. Each case runs in a folder that holds
// the files below; "{dir}" in an expected line stands for its full path.
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Three icons: the strip is 24 x 48, icon 1 in its lowest 20 rows, icon 2
// in the 16 above, icon 3 (12 rows) at the top. All share one colour table
// unless `ownTable` gives icon 2 its own.
LibraryImage ThreeIcons(bool ownTable = false)
{
    // Only the sizes and seeds differ between the specs; icon 2 keeps the builder's default size,
    // and a paletteSeed of 1 rather than 0 is what gives it a colour table of its own.
    return LibraryBuilder()
        .Icons({ IconSpec { .width = 24, .height = 20 }, IconSpec { .paletteSeed = static_cast<std::uint8_t>(ownTable ? 1 : 0), .pixelSeed = 2 },
            IconSpec { .width = 8, .height = 12, .pixelSeed = 3 } })
        .Build();
}

// Runs a tool that the fixture needs to make its files, in `folder`, so that the relative names it
// is given are read and created there.
void RunTool(const std::vector<std::string>& argv, const fs::path& folder)
{
    ProcessResult result = RunProcess(argv, { .workingDirectory = folder.string() });
    // An ASSERT in a void helper returns only from this helper, so SetUpTestSuite goes on with its
    // next step; the message names the tool by argv[0] and shows its standard error.
    ASSERT_EQ(result.exitStatus, 0) << argv.at(0) << ": " << result.err;
}

// Runs an inline script through -c; like every tool it works in the case folder, so the scripts
// open and save bare names such as strip.bmp.
void Python(const std::string& script, const fs::path& folder) { RunTool({ "/usr/bin/python3", "-c", script }, folder); }

// Pillow paints the strip in RGB and saves it: one pixel in a colour that
// no table holds (red 1, green 2, blue 3), or one half transparent.
constexpr const char* kPaintForeign = "from PIL import Image\n"
                                      "for name in ('strip', 'shared'):\n"
                                      "    i = Image.open(name + '.bmp').convert('RGB'); i.putpixel((3, 5), (1, 2, 3)); i.save(name + '-painted.bmp')\n";
// The half transparent pixel at x = 2, y = 40 lies in rows 28 to 47, which icon 1 takes, so the
// case Translucent expects it as icon 1's pixel y = 40 - 28 = 12.
constexpr const char* kPaintTranslucent = "from PIL import Image\n"
                                          "i = Image.open('strip.bmp').convert('RGBA'); i.putpixel((2, 40), (0, 0, 0, 128)); i.save('translucent.png')\n";
// A real Windows icon, 16 x 16 and red, which shares the .ico extension but not the format of a
// library.
constexpr const char* kWindowsIcon = "from PIL import Image\nImage.new('RGB', (16, 16), (255, 0, 0)).save('windows.ico')\n";

// Builds the shared folder once for the suite and deletes it afterwards; the parameterized failure
// cases and the TEST_F tests below both use it, and the failure cases require that nothing in it
// changes.
class CliFailures : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held through a static pointer because the folder must outlive each single test; each
        // test only reads it or writes elsewhere.
        s_dir = new TempDir;
        const fs::path& folder = s_dir->Path();
        // lib.ico is the library nearly every case converts; own-tables.ico differs from it only
        // in icon 2's colour table.
        ThreeIcons().Save(s_dir->File("lib.ico"));
        ThreeIcons(true).Save(s_dir->File("own-tables.ico"));
        // A one-icon 8 x 8 library whose strip is narrower and lower than the 24 x 48 strip of
        // lib.ico.
        LibraryBuilder().Icon({ .width = 8, .height = 8 }).Build().Save(s_dir->File("small.ico"));
        LibraryImage version5 = ThreeIcons();
        // Only the version word changes, so the file is otherwise a valid library and the refusal
        // can only come from the version; the case OtherVersion expects that only version 6 is
        // read.
        version5.Header().wVersion = 5;
        version5.Save(s_dir->File("v5.ico"));
        LibraryImage damaged = ThreeIcons();
        // Index 2 is the third icon; with its bitmap file header's type word zeroed, the headers
        // still point to a block that no longer reads as a BMP.
        damaged.FileHeaderOf(2).bfType = 0;
        damaged.Save(s_dir->File("damaged.ico"));
        WriteFileBytes(s_dir->File("empty.ico"), std::vector<std::uint8_t>());
        // 100 bytes is below the 382 bytes that the case ShortFile names as the header's length,
        // so reading fails on the header.
        WriteFileBytes(s_dir->File("tiny.ico"), std::vector<std::uint8_t>(100, 'x'));
        // Serves both as a library name and as an output name that is a folder.
        fs::create_directory(folder / "folder");
        // A copy has the library's content but is another file, so it tests recognition by content
        // (StripIsALibrary), while link.ico and hard.ico reach the same file as lib.ico and test
        // recognition of the original behind another name.
        fs::copy_file(folder / "lib.ico", folder / "copy.ico");
        // The relative target resolves inside the folder itself, so link.ico reaches lib.ico from
        // any working directory.
        fs::create_symlink("lib.ico", folder / "link.ico");
        fs::create_hard_link(folder / "lib.ico", folder / "hard.ico");

        // The strips are written by the command line itself, so the cases start from exactly what
        // to-bmp produces; these runs must come before the Python and convert steps, which read
        // strip.bmp and shared.bmp.
        const std::string cli = QUINTARO_CLI;
        RunTool({ cli, "to-bmp", "lib.ico", "strip.bmp" }, folder);
        // The .png name makes to-bmp write a PNG, which the swapped-name, info and --strict cases
        // need.
        RunTool({ cli, "to-bmp", "lib.ico", "strip.png" }, folder);
        // shared.bmp shows every icon of own-tables.ico in icon 1's colours, so its painted copy
        // gives the case where the tables differ.
        RunTool({ cli, "to-bmp", "own-tables.ico", "shared.bmp" }, folder);
        RunTool({ cli, "to-bmp", "small.ico", "small.bmp" }, folder);
        // A strip without an extension, so that the case OutputIsTheStrip can name the same file
        // as ./strip.
        fs::copy_file(folder / "strip.bmp", folder / "strip");
        Python(kPaintForeign, folder);
        Python(kPaintTranslucent, folder);
        Python(kWindowsIcon, folder);
        // Point filtering doubles each pixel without smoothing, giving the 48 x 96 picture that
        // the case Enlarged reports as 2 times as wide and as tall.
        RunTool({ "/usr/bin/convert", "strip.bmp", "-filter", "point", "-resize", "200%", "big.bmp" }, folder);
        // With southwest gravity the 24 x 48 strip stays in the bottom-left corner of a 30 x 50
        // black picture, so the padding is 6 columns on the right and 2 rows at the top; the BMP3
        // prefix picks ImageMagick's version 3 BMP writer.
        RunTool({ "/usr/bin/convert", "strip.bmp", "-background", "black", "-gravity", "southwest", "-extent", "30x50", "BMP3:padded.bmp" }, folder);
    }

    static void TearDownTestSuite()
    {
        // Resetting the pointer leaves no dangling value should the suite be set up again.
        delete s_dir;
        s_dir = nullptr;
    }

    static TempDir* s_dir;
};

TempDir* CliFailures::s_dir = nullptr;

// One row of the table: the arguments after the program name, the expected exit status and the
// exact standard error, one string per line.
struct FailureCase {
    // Used as the test's name and by PrintTo, so it may hold only letters, digits and underscores.
    const char* name;
    Arguments arguments;
    // 1 where a file is wrong or cannot be used, 2 where the usage itself is wrong, as the groups
    // of the table show.
    int exitStatus;
    // The dialog's text as the first line, where the dialog has one, then
    // the command line's own lines.
    std::vector<std::string> err;
};

// Builds the whole expected standard error: each line gets a newline, so an empty string becomes
// the blank line that some dialogs print first, and each {dir} is replaced by the folder's path,
// searching from the start again after each replacement.
std::string Joined(const std::vector<std::string>& lines, const std::string& dir)
{
    std::string text;
    // Taken by value so the replacement edits a copy, not the table.
    for (std::string line : lines) {
        for (std::size_t at = line.find("{dir}"); at != std::string::npos; at = line.find("{dir}"))
            line.replace(at, 5, dir);
        text += line + "\n";
    }
    return text;
}

// Hints shared by several rows; STRIP, ORIGINAL, OUTPUT and LIBRARY are the usage names that the
// command line prints.
const char* const kSwappedToBmp = "hint: the names may be swapped: quintaro-cli to-bmp LIBRARY STRIP";
const char* const kSwappedToIco = "hint: the names may be swapped: quintaro-cli to-ico STRIP ORIGINAL OUTPUT";
// The dialog's text for an output that cannot be opened, whatever the reason; the command line's
// next line gives the reason.
const char* const kNotWritten = "Error opening Output File";
const char* const kPaintInTable = "hint: paint only in colours of the strip's colour table, with anti-aliasing and smoothing off (a pencil, not a brush)";

// Every row runs in the same folder; names such as missing.ico, none.bmp, new.ico or nowhere are
// ones that SetUpTestSuite never creates.
const FailureCase kCases[] = {
    // What a library is when it is not one.
    { "SwappedToBmp", { "to-bmp", "strip.bmp", "out.ico" }, 1,
        { "Error in icon file <{dir}/strip.bmp>.", "", "Please delete and create new icons.",
            "quintaro-cli: strip.bmp: is a BMP picture, not a Glyphboard icon library", kSwappedToBmp } },
    { "SwappedToIco", { "to-ico", "lib.ico", "strip.png", "out.ico" }, 1,
        { "Error in icon file <{dir}/strip.png>.", "", "Please delete and create new icons.",
            "quintaro-cli: strip.png: is a PNG picture, not a Glyphboard icon library", kSwappedToIco } },
    { "InfoOfAStrip", { "info", "strip.png" }, 1,
        { "Error in icon file <{dir}/strip.png>.", "", "Please delete and create new icons.",
            "quintaro-cli: strip.png: is a PNG picture, not a Glyphboard icon library",
            "hint: info describes an icon library; quintaro-cli diff STRIP ORIGINAL tells how a strip would be read back" } },
    { "WindowsIcon", { "to-bmp", "windows.ico", "out.bmp" }, 1,
        { "ReadIcons/Reading File Header - Error reading file", "quintaro-cli: windows.ico: is a Windows icon, not a Glyphboard icon library",
            "hint: Glyphboard icon libraries carry the extension .ico too, but only the Glyphboard icon editor makes them" } },
    { "EmptyLibrary", { "info", "empty.ico" }, 1,
        { "ReadIcons/Reading File Header - Error reading file", "quintaro-cli: empty.ico: is an empty file, not a Glyphboard icon library" } },
    { "ShortFile", { "diff", "strip.bmp", "tiny.ico" }, 1,
        { "ReadIcons/Reading File Header - Error reading file",
            "quintaro-cli: tiny.ico: is 100 bytes long, too short for a Glyphboard icon library (its header alone takes 382 bytes)" } },
    { "OtherVersion", { "info", "v5.ico" }, 1,
        { "Error, icon file <{dir}/v5.ico> is bad or incompatible version",
            "quintaro-cli: v5.ico: is a Glyphboard icon library of version 5; only version 6 is read" } },
    { "DamagedWithoutAWord", { "to-bmp", "damaged.ico", "out.bmp" }, 1,
        { "The icon library <damaged.ico> could not be read: an icon's bitmap is missing, cut short or not a BMP image.",
            "quintaro-cli: damaged.ico: is a Glyphboard icon library, but damaged: a part that its headers point to is missing or cut short" } },
    { "LibraryMissing", { "to-bmp", "missing.ico", "out.bmp" }, 1,
        { "", "...Error opening file missing.ico.", "quintaro-cli: missing.ico: No such file or directory" } },
    { "QuietStillSaysWhy", { "--quiet", "to-bmp", "missing.ico", "out.bmp" }, 1,
        { "", "...Error opening file missing.ico.", "quintaro-cli: missing.ico: No such file or directory" } },
    { "LastTwoSwapped", { "to-ico", "strip.bmp", "new.ico", "lib.ico" }, 1,
        { "", "...Error opening file new.ico.", "quintaro-cli: new.ico: No such file or directory", kSwappedToIco } },
    { "LibraryIsAFolder", { "info", "folder" }, 1, { "", "...Error opening file folder.", "quintaro-cli: folder: is a folder, not a file" } },
    // Outputs that cannot be written.
    { "OutputIsTheLibrary", { "to-bmp", "lib.ico", "./lib.ico" }, 1,
        { kNotWritten, "quintaro-cli: ./lib.ico: is the library being read; the output must be another file",
            "hint: name another output file: quintaro-cli to-bmp LIBRARY STRIP" } },
    { "OutputLinksToTheOriginal", { "to-ico", "strip.bmp", "lib.ico", "link.ico" }, 1,
        { kNotWritten, "quintaro-cli: link.ico: is the original library; the output must be another file",
            "hint: name another output file: quintaro-cli to-ico STRIP ORIGINAL OUTPUT" } },
    { "OutputHardLinkOfTheOriginal", { "to-ico", "strip.bmp", "lib.ico", "hard.ico" }, 1,
        { kNotWritten, "quintaro-cli: hard.ico: is the original library; the output must be another file",
            "hint: name another output file: quintaro-cli to-ico STRIP ORIGINAL OUTPUT" } },
    { "OutputIsTheStrip", { "to-ico", "strip", "lib.ico", "./strip" }, 1,
        { "The output file is the bitmap file being converted.  Choose another output file name.",
            "quintaro-cli: ./strip: is the strip being read; the output must be another file",
            "hint: name another output file: quintaro-cli to-ico STRIP ORIGINAL OUTPUT" } },
    { "OutputIsAFolder", { "to-bmp", "lib.ico", "folder" }, 1,
        { kNotWritten, "quintaro-cli: folder: is a folder", "hint: name a file in it: quintaro-cli to-bmp LIBRARY STRIP" } },
    { "OutputFolderMissing", { "to-bmp", "lib.ico", "nowhere/out.bmp" }, 1,
        { kNotWritten, "quintaro-cli: nowhere/out.bmp: the folder nowhere does not exist" } },
    { "OutputIsTheNullDevice", { "to-ico", "strip.bmp", "lib.ico", "/dev/null" }, 1,
        { kNotWritten, "quintaro-cli: /dev/null: is a device, not a file that can take the output",
            "hint: quintaro-cli diff STRIP ORIGINAL reads a strip without writing anything" } },
    // Strips that are not taken back.
    { "StripMissing", { "to-ico", "none.bmp", "lib.ico", "out.ico" }, 1,
        { "", "...Error opening file none.bmp.", "quintaro-cli: none.bmp: No such file or directory" } },
    { "StripIsTheOriginal", { "diff", "lib.ico", "lib.ico" }, 1,
        { "", "...Error opening file lib.ico.", "quintaro-cli: lib.ico: is the original library, which is being read; STRIP is the strip picture",
            "hint: the names may be swapped: quintaro-cli diff STRIP ORIGINAL" } },
    { "StripIsALibrary", { "diff", "copy.ico", "lib.ico" }, 1,
        { "Bitmap file is neither a BMP nor a PNG picture.  Unable to convert.",
            "quintaro-cli: copy.ico: is a Glyphboard icon library, not a strip picture", "hint: the names may be swapped: quintaro-cli diff STRIP ORIGINAL" } },
    { "StripEmpty", { "to-ico", "empty.ico", "lib.ico", "out.ico" }, 1,
        { "Bitmap file is neither a BMP nor a PNG picture.  Unable to convert.", "quintaro-cli: empty.ico: is an empty file, not a strip picture",
            "hint: quintaro-cli to-bmp LIBRARY STRIP writes the strip of a library" } },
    { "StrictOnOwnPng", { "--strict", "to-ico", "strip.png", "lib.ico", "out.ico" }, 1,
        { "Bitmap file was not generated by this utility.  Unable to convert.",
            "quintaro-cli: strip.png: is a PNG picture; --strict reads only the BMP this utility writes",
            "hint: without --strict, quintaro-cli reads PNG strips and BMP of every common form" } },
    { "StrictOnColours", { "--strict", "diff", "strip-painted.bmp", "lib.ico" }, 1,
        { "Bitmap file is not an uncompressed 8-bit bitmap.  Unable to convert.",
            "quintaro-cli: strip-painted.bmp: is a BMP of another form; --strict reads only the BMP this utility writes (8-bit, 40-byte "
            "header, uncompressed, bottom-up)",
            "hint: without --strict, quintaro-cli reads BMP of every common form and PNG strips" } },
    { "StripOfAnotherLibrary", { "to-ico", "small.bmp", "lib.ico", "out.ico" }, 1,
        { "Bitmap file is narrower than the icons of this library.  Unable to convert.",
            "quintaro-cli: small.bmp: the picture is 8 x 8 pixels, the strip of lib.ico is 24 x 48 pixels",
            "hint: the strip may belong to another library or have been cropped; quintaro-cli to-bmp lib.ico STRIP makes it again" } },
    { "ForeignColour", { "to-ico", "strip-painted.bmp", "lib.ico", "out.ico" }, 1,
        { "Bitmap file has 1 pixel in a colour that the icons' colour table does not hold, at x = 3, y = 5 (from the top-left corner, "
          "counting from 0).  Unable to convert.",
            "quintaro-cli: strip-painted.bmp: the first such pixel is icon 3's pixel x = 3, y = 5 (from the icon's top-left corner); in "
            "the strip, x = 3, y = 5",
            kPaintInTable } },
    { "ForeignColourWhereTablesDiffer", { "diff", "shared-painted.bmp", "own-tables.ico" }, 1,
        { "Bitmap file has 1 pixel in a colour that the icons' colour table does not hold, at x = 3, y = 5 (from the top-left corner, "
          "counting from 0).  Unable to convert.",
            "quintaro-cli: shared-painted.bmp: the first such pixel is icon 3's pixel x = 3, y = 5 (from the icon's top-left corner); in "
            "the strip, x = 3, y = 5",
            kPaintInTable,
            "hint: the icons of own-tables.ico have different colour tables: make the strip with quintaro-cli to-bmp --own-colours "
            "own-tables.ico STRIP, and convert it back with --own-colours" } },
    { "Translucent", { "to-ico", "translucent.png", "lib.ico", "out.ico" }, 1,
        { "Bitmap file has 1 pixel that is not fully opaque, at x = 2, y = 40 (from the top-left corner, counting from 0); the icons' "
          "colour table has no transparent colour.  Unable to convert.",
            "quintaro-cli: translucent.png: the first such pixel is icon 1's pixel x = 2, y = 12 (from the icon's top-left corner); in "
            "the strip, x = 2, y = 40",
            "hint: save the strip without transparency: flatten the picture or remove its alpha channel" } },
    { "Enlarged", { "to-ico", "big.bmp", "lib.ico", "out.ico" }, 1,
        { "quintaro-cli: big.bmp: the picture is 48 x 96 pixels, the strip of lib.ico is 24 x 48 pixels: it is 2 times as wide and as "
          "tall, enlarged, and its icons would come back scrambled; nothing is written",
            "hint: scale it back to 24 x 48 pixels without smoothing, as: convert big.bmp -filter point -resize 24x48! STRIP.bmp" } },
    { "EnlargedInDiff", { "diff", "big.bmp", "lib.ico" }, 1,
        { "quintaro-cli: big.bmp: the picture is 48 x 96 pixels, the strip of lib.ico is 24 x 48 pixels: it is 2 times as wide and as "
          "tall, enlarged, and its icons would come back scrambled; nothing is written",
            "hint: scale it back to 24 x 48 pixels without smoothing, as: convert big.bmp -filter point -resize 24x48! STRIP.bmp" } },
    // Wrong usage.
    { "UnknownCommand", { "to-bpm", "lib.ico", "out.bmp" }, 2,
        { "quintaro-cli: 'to-bpm' is not a command", "hint: did you mean to-bmp? quintaro-cli to-bmp LIBRARY STRIP",
            "Run with --help for more information." } },
    { "FarFromEveryCommand", { "convert", "a", "b" }, 2,
        { "quintaro-cli: 'convert' is not a command", "hint: the commands are to-bmp, to-ico, diff and info",
            "Run with --help for more information." } },
    { "NameBeginsWithADash", { "to-bmp", "-dash.ico", "d.bmp" }, 2,
        { "STRIP is required", "Run with --help for more information.",
            "hint: a name that begins with '-' goes after '--': quintaro-cli to-bmp -- -dash.ico d.bmp" } },
    { "EmptyLibraryName", { "to-bmp", "", "out.bmp" }, 2,
        { "Input and Output File Names are required", "quintaro-cli: the name given as LIBRARY is empty", "hint: quintaro-cli to-bmp LIBRARY STRIP" } },
    { "EmptyOutputName", { "to-ico", "strip.bmp", "lib.ico", "" }, 2,
        { "All File Names are required", "quintaro-cli: the name given as OUTPUT is empty", "hint: quintaro-cli to-ico STRIP ORIGINAL OUTPUT" } },
    { "EmptyNameForInfo", { "info", "" }, 2, { "quintaro-cli: the name given as LIBRARY is empty", "hint: quintaro-cli info LIBRARY" } },
    { "JpegName", { "to-bmp", "lib.ico", "new.jpg" }, 2,
        { "quintaro-cli: new.jpg: the name promises a JPEG picture, but the strip is written as a BMP, or as a PNG for a .png name",
            "hint: name the strip .bmp or .png: quintaro-cli to-bmp LIBRARY STRIP" } },
    { "PictureNameForALibrary", { "to-ico", "strip.bmp", "lib.ico", "new.png" }, 2,
        { "quintaro-cli: new.png: the name promises a PNG picture, but OUTPUT is the icon library to write", kSwappedToIco } },
};

// Inherits the suite's folder from CliFailures and takes each row of kCases as its parameter.
class CliFailure : public CliFailures, public testing::WithParamInterface<FailureCase> {};

// Lets gtest print a failing row by its name instead of the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Nothing is written by a failure, and nothing goes to standard output.
TEST_P(CliFailure, SaysWhichFileWhyAndWhatToDo)
{
    const FailureCase& c = GetParam();
    // Directory iteration has no fixed order, so both listings are sorted before they are
    // compared.
    const std::vector<fs::path> before = [] {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(s_dir->Path()))
            names.push_back(entry.path());
        std::ranges::sort(names);
        return names;
    }();
    // Relative names in the arguments resolve in the folder, and the command line's own lines
    // repeat them as given, while some dialog lines show the full path through {dir}.
    ProcessResult result = RunCli(c.arguments, { .workingDirectory = s_dir->Path().string() });
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_EQ(result.out, "");
    // The whole of standard error must match, so an extra or missing line fails the row as surely
    // as a changed word.
    EXPECT_EQ(result.err, Joined(c.err, s_dir->Path().string()));
    std::vector<fs::path> after;
    for (const auto& entry : fs::directory_iterator(s_dir->Path()))
        after.push_back(entry.path());
    std::ranges::sort(after);
    // Compares names only: a failure that created or removed a file shows up here.
    EXPECT_EQ(after, before) << "a failure wrote a file";
}

// Each row's name becomes the last part of the test's name, as in
// Cases/CliFailure.SaysWhichFileWhyAndWhatToDo/Enlarged.
INSTANTIATE_TEST_SUITE_P(Cases, CliFailure, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A picture larger than the strip but not a whole multiple of it: the
// excess is ignored, as the dialog ignores it, and a note says so.
TEST_F(CliFailures, LargerStripIsTakenWithANote)
{
    // The output goes to a folder of its own, so the shared folder stays as the failure cases
    // expect it.
    TempDir out;
    ProcessResult result = RunCli({ "to-ico", "padded.bmp", "lib.ico", out.File("new.ico") }, { .workingDirectory = s_dir->Path().string() });
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // 30 - 24 = 6 columns and 50 - 48 = 2 rows are left over; 30 x 50 is no whole multiple of 24 x
    // 48, so the picture is taken with a note instead of being refused as the enlarged one is.
    EXPECT_EQ(result.err, "quintaro-cli: padded.bmp: note: the picture is 30 x 50 pixels, the strip of lib.ico is 24 x 48 pixels; the "
                          "columns right of the first 24 and the rows above the lowest 48 are ignored\n");
    // The padding holds only the ignored columns and rows, so the library read back equals lib.ico
    // byte for byte.
    EXPECT_EQ(ReadFileBytes(out.File("new.ico")), ReadFileBytes(s_dir->File("lib.ico")));

    // new.ico exists from the first run, so --yes is needed to overwrite it; --quiet must then
    // hide both the note and the overwrite notice.
    ProcessResult quiet = RunCli({ "--quiet", "--yes", "to-ico", "padded.bmp", "lib.ico", out.File("new.ico") },
        { .workingDirectory = s_dir->Path().string() });
    EXPECT_EQ(quiet.exitStatus, 0) << quiet.err;
    EXPECT_EQ(quiet.out + quiet.err, "") << "--quiet prints nothing on success";
}

// Root writes whatever the permission bits say, so for root the file lies
// on a file system mounted read-only; for another user it is read-only.
TEST_F(CliFailures, ReadOnlyOutput)
{
    TempDir out;
    const std::string folder = out.File("disk");
    // A small disk of 1 << 20 = 1048576 bytes at folder; the root branch needs it mounted so that
    // it can be remounted read-only, and skips the test when mounting was refused.
    SmallDisk disk(folder, 1 << 20);
    const std::string locked = folder + "/locked.bmp";
    // The reason the command line is expected to print, from the error that opening the file for
    // writing fails with.
    std::string reason = "Permission denied";
    // Permission bits do not stop root, so for root the file is made unwritable by remounting its
    // file system read-only.
    if (geteuid() == 0) {
        if (!disk.Mounted())
            GTEST_SKIP() << "no right to mount a file system: " << std::strerror(disk.Error());
        // Written before the remount, as it could not be created afterwards.
        WriteFileBytes(locked, { 'o', 'l', 'd' });
        ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
        reason = "Read-only file system";
    } else {
        WriteFileBytes(locked, { 'o', 'l', 'd' });
        // Owner read only: another user cannot open it for writing.
        fs::permissions(locked, fs::perms::owner_read);
    }
    // --yes answers the overwrite question, so the run reaches the open that fails; the library is
    // given by full path because no working directory is set.
    ProcessResult result = RunCli({ "--yes", "to-bmp", s_dir->File("lib.ico"), locked });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "Output file " + locked + " already exists. Overwrite? Yes (--yes).\nError opening Output File\nquintaro-cli: "
            + locked + ": " + reason + "\nhint: make it writable, or name another output file\n");
    // The old content is untouched: the failed open did not truncate or replace the file.
    EXPECT_EQ(ReadFileBytes(locked), (std::vector<std::uint8_t> { 'o', 'l', 'd' }));
}

} // namespace
