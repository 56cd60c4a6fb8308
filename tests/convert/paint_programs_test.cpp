// The paint programs people edit strips in, run for real: each opens the
// strip the utility wrote, paints three pixels in colours of its table and
// saves it its own way. Read as the command line reads strips, every save
// must give exactly the painted pixels; read as the dialog reads them, it
// must give them too or be refused before the output is created, never
// another library.
#include "strip_formats/any_strip_decoder.h"
#include "convert/run_conversion.h"
#include "tests/convert/shell_tools.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One pixel painted: x, y from the picture's top-left corner, and the
// index of the first icon's table whose colour it gets.
struct Paint {
    int x, y;
    std::uint8_t index;
    std::uint8_t red, green, blue;
};

// The strip, the library and the paints that every program shares; made
// once, as GIMP paints all its saves in one run.
struct Scene {
    TempDir dir;
    LibraryImage library;
    std::string originalPath = dir.File("tools.ico");
    std::string stripPath = dir.File("tools.bmp");
    std::vector<Paint> paints;
    Bytes expected; // the library with the painted pixels

    Scene()
    {
        library = LibraryBuilder()
                      .Icon({ .width = 30, .height = 24, .paletteSeed = 1, .pixelSeed = 1 })
                      .Icon({ .width = 16, .height = 16, .paletteSeed = 2, .pixelSeed = 2 })
                      .Icon({ .width = 5, .height = 3, .clrUsed = 16, .paletteSeed = 3, .pixelSeed = 3 })
                      .Build();
        library.Save(originalPath);
        MessageRecorder messages;
        RunConversion(0, originalPath, stripPath, "", nullptr);
        // The strip is 32 x 43: icon 0 in stored rows 0-23, icon 1 in
        // 24-39, icon 2 in 40-42; stored row = 42 - y.
        struct Place {
            int x, y;
            std::size_t icon, row;
        };
        const Place places[] = { { 3, 40, 0, 2 }, { 10, 10, 1, 8 }, { 2, 1, 2, 1 } };
        std::vector<std::uint8_t> table = PaletteFor({ .paletteSeed = 1 });
        expected = library.bytes;
        for (const Place& place : places) {
            std::size_t at = library.icons[place.icon].rowsOffset + place.row * library.icons[place.icon].rowBytes + std::size_t(place.x);
            // The builder's table repeats every 64 entries: an index below
            // 64 is its colour's first, and another colour than the pixel's.
            auto index = static_cast<std::uint8_t>((library.bytes[at] % 64 + 7) % 64);
            paints.push_back({ place.x, place.y, index, table[4 * index + 2], table[4 * index + 1], table[4 * index] });
            expected[at] = index;
        }
    }
};

Scene& SharedScene()
{
    static Scene scene;
    return scene;
}

std::string ColourText(const Paint& p)
{
    return "rgb(" + std::to_string(p.red) + "," + std::to_string(p.green) + "," + std::to_string(p.blue) + ")";
}

// "-fill rgb(...) -draw 'point x,y'" for every paint, as ImageMagick and
// GraphicsMagick take them.
std::string DrawPoints(const std::vector<Paint>& paints)
{
    std::string arguments;
    for (const Paint& p : paints)
        arguments += " -fill " + Quoted(ColourText(p)) + " -draw " + Quoted("point " + std::to_string(p.x) + "," + std::to_string(p.y));
    return arguments;
}

std::string PillowPaints(const std::vector<Paint>& paints)
{
    std::string arguments;
    for (const Paint& p : paints)
        arguments += " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.red) + "," + std::to_string(p.green) + ","
            + std::to_string(p.blue) + "," + std::to_string(p.index);
    return arguments;
}

// Paints a binary PPM (P6, maxval 255) in place.
bool PaintPpm(const std::string& path, const std::vector<Paint>& paints)
{
    Bytes ppm = ReadFileBytes(path);
    std::string head(ppm.begin(), ppm.begin() + std::ptrdiff_t(std::min<std::size_t>(ppm.size(), 64)));
    int width = 0, height = 0, maxval = 0, consumed = 0;
    if (std::sscanf(head.c_str(), "P6 %d %d %d%n", &width, &height, &maxval, &consumed) != 3 || maxval != 255)
        return false;
    std::size_t pixels = std::size_t(consumed) + 1;
    for (const Paint& p : paints) {
        std::size_t at = pixels + 3 * (std::size_t(p.y) * std::size_t(width) + std::size_t(p.x));
        ppm.at(at) = p.red;
        ppm.at(at + 1) = p.green;
        ppm.at(at + 2) = p.blue;
    }
    WriteFileBytes(path, ppm);
    return true;
}

// Makes the program's save of the strip at `saved`; a message when the
// program is missing or fails.
using Editor = std::function<std::string(const Scene&, const std::string& saved)>;

std::string RunOrSay(const std::string& command)
{
    std::string printed;
    int status = RunShell(command, printed);
    return status == 0 ? std::string() : command + " failed (" + std::to_string(status) + "): " + printed;
}

Editor WithPillow(const char* mode)
{
    return [mode](const Scene& scene, const std::string& saved) -> std::string {
        std::string python = PythonWithPillow();
        if (python.empty())
            return kPillowMissing;
        fs::path script = fs::path(__FILE__).parent_path() / "paint_with_pillow.py";
        return RunOrSay(python + " " + Quoted(script.string()) + " " + mode + " " + Quoted(scene.stripPath) + " " + Quoted(saved)
            + PillowPaints(scene.paints));
    };
}

// `program` is "convert" (ImageMagick) or "gm convert" (GraphicsMagick);
// `after` comes between the drawing and the output, `prefix` before the
// output's name.
Editor WithMagick(bool graphicsMagick, const std::string& after, const std::string& prefix)
{
    return [=](const Scene& scene, const std::string& saved) -> std::string {
        std::string program = graphicsMagick ? FindTool({ "/usr/bin/gm" }, "version") : ImageMagickConvert();
        if (program.empty())
            return graphicsMagick ? "GraphicsMagick's gm is missing (Debian package graphicsmagick; scripts/install-deps installs it)"
                                  : kImageMagickMissing;
        std::string convert = graphicsMagick ? program + " convert" : program;
        std::string afterText = after;
        if (auto at = afterText.find("STRIP"); at != std::string::npos)
            afterText.replace(at, 5, Quoted(scene.stripPath));
        return RunOrSay(convert + " " + Quoted(scene.stripPath) + DrawPoints(scene.paints) + " " + afterText + " " + Quoted(prefix + saved));
    };
}

Editor WithNetpbm(const std::string& options)
{
    return [=](const Scene& scene, const std::string& saved) -> std::string {
        if (FindTool({ "bmptopnm" }, "--version").empty())
            return "netpbm's bmptopnm is missing (Debian package netpbm; scripts/install-deps installs it)";
        std::string ppm = saved + ".ppm";
        // In a subshell, so that the programs' reports stay out of the files.
        if (std::string failure = RunOrSay("(bmptopnm " + Quoted(scene.stripPath) + " > " + Quoted(ppm) + ")"); !failure.empty())
            return failure;
        if (!PaintPpm(ppm, scene.paints))
            return "bmptopnm did not write a binary PPM";
        return RunOrSay("(ppmtobmp " + options + " " + Quoted(ppm) + " > " + Quoted(saved) + ")");
    };
}

// GIMP starts slowly: one batch run paints the strip and saves it in all
// four ways, the first time any of them is asked for.
const std::string& GimpSaves(const Scene& scene)
{
    static const std::string failure = [&scene] {
        if (FindTool({ "gimp" }, "--version").empty())
            return std::string("GIMP is missing (Debian package gimp; scripts/install-deps installs it)");
        std::string paints;
        for (const Paint& p : scene.paints)
            paints += "(gimp-drawable-set-pixel drawable " + std::to_string(p.x) + " " + std::to_string(p.y) + " 1 (vector "
                + std::to_string(p.index) + "))";
        auto name = [&scene](const char* file) { return "\"" + scene.dir.File(std::string("batch-") + file) + "\""; };
        const std::string strip = "\"" + scene.stripPath + "\"";
        std::string script = "(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE " + strip + " " + strip
            + "))) (drawable (car (gimp-image-get-active-drawable image)))) " + paints
            + "(file-bmp-save RUN-NONINTERACTIVE image drawable " + name("gimp-default.bmp") + " " + name("gimp-default.bmp") + ")"
            + "(file-bmp-save2 RUN-NONINTERACTIVE image drawable " + name("gimp-40.bmp") + " " + name("gimp-40.bmp") + " 0 1 0)"
            + "(file-bmp-save2 RUN-NONINTERACTIVE image drawable " + name("gimp-rle.bmp") + " " + name("gimp-rle.bmp") + " 1 1 0)"
            + "(file-png-save-defaults RUN-NONINTERACTIVE image drawable " + name("gimp.png") + " " + name("gimp.png") + "))";
        // GIMP keeps its settings in HOME: a scratch one for each run.
        fs::create_directories(scene.dir.File("gimp-home"));
        std::string command = "HOME=" + Quoted(scene.dir.File("gimp-home")) + " gimp -i -f -b " + Quoted(script) + " -b '(gimp-quit 0)'";
        std::string printed;
        int status = RunShell(command, printed);
        // A script that fails still ends GIMP with status 0.
        if (status != 0 || !fs::exists(scene.dir.File("batch-gimp.png")))
            return command + " failed (" + std::to_string(status) + "): " + printed;
        return std::string();
    }();
    return failure;
}

Editor WithGimp(const char* file)
{
    return [file](const Scene& scene, const std::string& saved) -> std::string {
        if (const std::string& failure = GimpSaves(scene); !failure.empty())
            return failure;
        std::error_code error;
        fs::copy_file(scene.dir.File(std::string("batch-") + file), saved, fs::copy_options::overwrite_existing, error);
        return error ? "GIMP did not save " + std::string(file) : std::string();
    };
}

enum class Dialog { Reads, Refuses };

struct ProgramCase {
    const char* name;
    Editor edit;
    const char* savedAs; // the file name, which tells its form
    Dialog dialog;       // what the dialog (and --strict) makes of the save
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

const ProgramCase kPrograms[] = {
    { "PillowPalette", WithPillow("palette"), "pillow-palette.bmp", Dialog::Reads },
    { "PillowRgb", WithPillow("rgb"), "pillow-rgb.bmp", Dialog::Refuses },
    { "PillowQuantize", WithPillow("quantize"), "pillow-quantize.bmp", Dialog::Reads },
    { "PillowPng", WithPillow("png"), "pillow.png", Dialog::Refuses },
    { "ImageMagickDefault", WithMagick(false, "", ""), "magick.bmp", Dialog::Refuses },
    { "ImageMagickBmp3", WithMagick(false, "", "BMP3:"), "magick3.bmp", Dialog::Refuses },
    { "ImageMagickRemap", WithMagick(false, "+dither -remap STRIP -type Palette -compress None", "BMP3:"), "magick-remap.bmp", Dialog::Reads },
    { "GraphicsMagickDefault", WithMagick(true, "", ""), "gm.bmp", Dialog::Refuses },
    { "GraphicsMagickBmp3", WithMagick(true, "", "BMP3:"), "gm3.bmp", Dialog::Refuses },
    { "GraphicsMagickMap", WithMagick(true, "+dither -map STRIP -type Palette -compress None", "BMP3:"), "gm-map.bmp", Dialog::Reads },
    { "NetpbmDefault", WithNetpbm(""), "netpbm.bmp", Dialog::Reads },
    { "Netpbm8Bit", WithNetpbm("-bpp 8"), "netpbm8.bmp", Dialog::Reads },
    { "GimpDefaultExport", WithGimp("gimp-default.bmp"), "gimp-default.bmp", Dialog::Refuses },
    { "Gimp40ByteHeader", WithGimp("gimp-40.bmp"), "gimp-40.bmp", Dialog::Reads },
    { "GimpRle", WithGimp("gimp-rle.bmp"), "gimp-rle.bmp", Dialog::Refuses },
    { "GimpPng", WithGimp("gimp.png"), "gimp.png", Dialog::Refuses },
};

class PaintProgramTest : public ::testing::TestWithParam<ProgramCase> { };

TEST_P(PaintProgramTest, SaveComesBackAsExactlyThePaintedPixels)
{
    const ProgramCase& c = GetParam();
    Scene& scene = SharedScene();
    const std::string saved = scene.dir.File(c.savedAs);
    std::string failure = c.edit(scene, saved);
    ASSERT_TRUE(failure.empty()) << failure;

    MessageRecorder messages;
    const std::string commandLineOutput = scene.dir.File(std::string(c.name) + "-cli.ico");
    ConversionOptions anyForm;
    anyForm.decodeStrip = conversion::DecodeAnyStrip;
    EXPECT_EQ(RunConversion(1, saved, commandLineOutput, scene.originalPath, nullptr, anyForm), ConversionOutcome::Written)
        << testing::PrintToString(messages.Texts());
    EXPECT_TRUE(ReadFileBytes(commandLineOutput) == scene.expected) << "the command line took other pixels";

    messages.Clear();
    const std::string dialogOutput = scene.dir.File(std::string(c.name) + "-dialog.ico");
    ConversionOutcome dialog = RunConversion(1, saved, dialogOutput, scene.originalPath, nullptr).outcome;
    ASSERT_EQ(messages.Messages().size(), 1u);
    if (dialog == ConversionOutcome::Written) {
        EXPECT_TRUE(ReadFileBytes(dialogOutput) == scene.expected) << "the dialog took other pixels";
        EXPECT_EQ(messages.Texts()[0], "Conversion complete.");
    } else {
        EXPECT_FALSE(std::filesystem::exists(dialogOutput)) << "a refusal must create no output";
    }
    EXPECT_EQ(dialog == ConversionOutcome::Written, c.dialog == Dialog::Reads) << messages.Texts()[0];
}

INSTANTIATE_TEST_SUITE_P(Programs, PaintProgramTest, ::testing::ValuesIn(kPrograms), [](const auto& info) { return std::string(info.param.name); });

} // namespace
