// The strip of own colours in the paint programs people use, run for real:
// each opens the strip, paints pixels in colours of the icons' own tables
// and saves it its own way; read back by each icon's own table, every save
// gives exactly the painted pixels. A colour taken from another icon's
// table is refused, naming the icon it was painted on.
#include "strip_formats/colour_strip_decoder.h"
#include "strip_formats/png_colour_writer.h"
#include "convert/run_conversion.h"
#include "tests/convert/shell_tools.h"
#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One pixel painted: x, y from the picture's top-left corner, and its colour.
struct Paint {
    int x, y;
    std::uint8_t red, green, blue;
};

const std::vector<IconSpec> kIcons = { { .width = 30, .height = 24, .paletteSeed = 1, .pixelSeed = 1 },
    { .width = 16, .height = 16, .paletteSeed = 2, .pixelSeed = 2 }, { .width = 5, .height = 3, .clrUsed = 16, .paletteSeed = 3, .pixelSeed = 3 } };

Paint PaintAt(int x, int y, const IconSpec& tableOf, std::uint8_t index)
{
    Bytes table = PaletteFor(tableOf);
    return { x, y, table.at(4 * index + 2), table.at(4 * index + 1), table.at(4 * index) };
}

// The library, its strips of own colours (BMP and PNG) and the paints that
// every program shares; made once, as GIMP paints all its saves in one run.
struct Scene {
    TempDir dir;
    LibraryImage library = LibraryBuilder().Icons(kIcons).Build();
    std::string originalPath = dir.File("tools.ico");
    std::string bmpPath = dir.File("tools.bmp");
    std::string pngPath = dir.File("tools.png");
    std::vector<Paint> paints;
    // The paints and one more: a colour of icon 1's table on icon 2, whose
    // table lacks every colour of icon 1's.
    std::vector<Paint> foreignPaints;
    Bytes expected; // the library with the painted pixels

    Scene()
    {
        library.Save(originalPath);
        MessageRecorder messages;
        ConversionOptions own;
        own.ownColours = true;
        RunConversion(0, originalPath, bmpPath, "", nullptr, own);
        own.encodeColourStrip = conversion::EncodeColourPng;
        RunConversion(0, originalPath, pngPath, "", nullptr, own);
        // The strip is 32 x 43: icon 1 in stored rows 0-23, icon 2 in
        // 24-39, icon 3 in 40-42; stored row = 42 - y.
        struct Place {
            int x, y;
            std::size_t icon, row;
        };
        const Place places[] = { { 3, 40, 0, 2 }, { 10, 10, 1, 8 }, { 2, 1, 2, 1 } };
        expected = library.bytes;
        for (const Place& place : places) {
            std::size_t at = library.icons[place.icon].rowsOffset + place.row * library.icons[place.icon].rowBytes + std::size_t(place.x);
            // The builder's tables repeat every 64 entries: an index below
            // 64 is its colour's first. Icon 3's table has 16 entries.
            auto index = static_cast<std::uint8_t>(place.icon == 2 ? 5 : (library.bytes[at] % 64 + 7) % 64);
            paints.push_back(PaintAt(place.x, place.y, kIcons[place.icon], index));
            expected[at] = index;
        }
        foreignPaints = paints;
        foreignPaints.push_back(PaintAt(12, 4, kIcons[0], 40));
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

std::string RunOrSay(const std::string& command)
{
    std::string printed;
    int status = RunShell(command, printed);
    return status == 0 ? std::string() : command + " failed (" + std::to_string(status) + "): " + printed;
}

// Makes the program's save of `source` painted with `paints` at `saved`;
// a message when the program is missing or fails.
using Editor = std::function<std::string(const std::string& source, const std::vector<Paint>& paints, const std::string& saved)>;

Editor WithPillow(const char* mode)
{
    return [mode](const std::string& source, const std::vector<Paint>& paints, const std::string& saved) -> std::string {
        std::string python = PythonWithPillow();
        if (python.empty())
            return kPillowMissing;
        std::string arguments;
        for (const Paint& p : paints)
            arguments += " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.red) + "," + std::to_string(p.green)
                + "," + std::to_string(p.blue) + ",0";
        fs::path script = fs::path(__FILE__).parent_path() / "paint_with_pillow.py";
        return RunOrSay(python + " " + Quoted(script.string()) + " " + mode + " " + Quoted(source) + " " + Quoted(saved) + arguments);
    };
}

Editor WithImageMagick()
{
    return [](const std::string& source, const std::vector<Paint>& paints, const std::string& saved) -> std::string {
        std::string convert = ImageMagickConvert();
        if (convert.empty())
            return kImageMagickMissing;
        std::string draws;
        for (const Paint& p : paints)
            draws += " -fill " + Quoted(ColourText(p)) + " -draw " + Quoted("point " + std::to_string(p.x) + "," + std::to_string(p.y));
        return RunOrSay(convert + " " + Quoted(source) + draws + " " + Quoted(saved));
    };
}

std::string GimpPaints(const std::vector<Paint>& paints)
{
    std::string script;
    for (const Paint& p : paints)
        script += "(gimp-drawable-set-pixel drawable " + std::to_string(p.x) + " " + std::to_string(p.y) + " 3 (vector "
            + std::to_string(p.red) + " " + std::to_string(p.green) + " " + std::to_string(p.blue) + "))";
    return script;
}

// One GIMP batch run opens each strip twice, paints the paints or the
// foreign paints, and exports as BMP and PNG: "batch-<kind>.bmp" and
// "batch-<kind>.png" for the kinds "painted" and "foreign".
const std::string& GimpSaves(const Scene& scene)
{
    static const std::string failure = [&scene] {
        if (FindTool({ "gimp" }, "--version").empty())
            return std::string("GIMP is missing (Debian package gimp; scripts/install-deps installs it)");
        auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
        std::string script;
        for (const char* kind : { "painted", "foreign" }) {
            const std::string paints = GimpPaints(std::string(kind) == "painted" ? scene.paints : scene.foreignPaints);
            for (const auto& [source, saved] : { std::pair { scene.bmpPath, std::string(kind) + ".bmp" }, { scene.pngPath, std::string(kind) + ".png" } }) {
                const std::string out = quoted(scene.dir.File("batch-" + saved));
                const bool png = saved.ends_with(".png");
                script += "(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE " + quoted(source) + " " + quoted(source)
                    + "))) (drawable (car (gimp-image-get-active-drawable image)))) " + paints
                    + (png ? "(file-png-save-defaults" : "(file-bmp-save") + " RUN-NONINTERACTIVE image drawable " + out + " " + out + "))";
            }
        }
        // GIMP keeps its settings in HOME: a scratch one for each run.
        fs::create_directories(scene.dir.File("gimp-home"));
        std::string command = "HOME=" + Quoted(scene.dir.File("gimp-home")) + " gimp -i -f -b " + Quoted("(begin " + script + ")")
            + " -b '(gimp-quit 0)'";
        std::string printed;
        int status = RunShell(command, printed);
        // A script that fails still ends GIMP with status 0.
        if (status != 0 || !fs::exists(scene.dir.File("batch-foreign.png")))
            return command + " failed (" + std::to_string(status) + "): " + printed;
        return std::string();
    }();
    return failure;
}

Editor WithGimp()
{
    return [](const std::string& source, const std::vector<Paint>& paints, const std::string& saved) -> std::string {
        const Scene& scene = SharedScene();
        if (const std::string& failure = GimpSaves(scene); !failure.empty())
            return failure;
        const std::string kind = &paints == &scene.paints ? "painted" : "foreign";
        const std::string extension = fs::path(source).extension().string();
        std::error_code error;
        fs::copy_file(scene.dir.File("batch-" + kind + extension), saved, fs::copy_options::overwrite_existing, error);
        return error ? "GIMP did not save batch-" + kind + extension : std::string();
    };
}

struct ProgramCase {
    const char* name;
    Editor edit;
    bool fromPng; // opens the PNG strip, else the BMP one
    const char* savedAs;
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

const ProgramCase kPrograms[] = {
    { "PillowBmp", WithPillow("rgb"), false, "pillow.bmp" },
    { "PillowPng", WithPillow("png"), true, "pillow.png" },
    { "ImageMagickBmp", WithImageMagick(), false, "magick.bmp" },
    { "ImageMagickPng", WithImageMagick(), true, "magick.png" },
    { "GimpBmp", WithGimp(), false, "gimp.bmp" },
    { "GimpPng", WithGimp(), true, "gimp.png" },
};

class OwnColoursPaintTest : public ::testing::TestWithParam<ProgramCase> {
protected:
    // Paints with the program, then takes the save back by each icon's own
    // table into `output`.
    ConversionOutcome PaintAndTakeBack(const std::vector<Paint>& paints, const std::string& kind, const std::string& output)
    {
        const ProgramCase& c = GetParam();
        Scene& scene = SharedScene();
        const std::string saved = scene.dir.File(kind + "-" + c.savedAs);
        std::string failure = c.edit(c.fromPng ? scene.pngPath : scene.bmpPath, paints, saved);
        EXPECT_TRUE(failure.empty()) << failure;
        if (!failure.empty())
            return ConversionOutcome::Failed;
        ConversionOptions own;
        own.ownColours = true;
        own.decodeStrip = conversion::DecodeColourStrip;
        return RunConversion(1, saved, output, scene.originalPath, nullptr, own).outcome;
    }

    MessageRecorder messages;
};

TEST_P(OwnColoursPaintTest, SaveComesBackAsExactlyThePaintedPixels)
{
    Scene& scene = SharedScene();
    const std::string output = scene.dir.File(std::string(GetParam().name) + "-painted.ico");
    ASSERT_EQ(PaintAndTakeBack(scene.paints, "painted", output), ConversionOutcome::Written) << testing::PrintToString(messages.Texts());
    EXPECT_TRUE(ReadFileBytes(output) == scene.expected) << "other pixels came back";
}

TEST_P(OwnColoursPaintTest, ColourOfAnotherIconsTableIsRefusedNamingItsIcon)
{
    Scene& scene = SharedScene();
    const std::string output = scene.dir.File(std::string(GetParam().name) + "-foreign.ico");
    ASSERT_EQ(PaintAndTakeBack(scene.foreignPaints, "foreign", output), ConversionOutcome::Failed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string> { "Bitmap file has 1 pixel in a colour that its icon's own colour table does not hold, "
                                                           "in icon 2 at x = 12, y = 4 (from the top-left corner, counting from 0).  "
                                                           "Unable to convert." });
    EXPECT_FALSE(std::filesystem::exists(output)) << "a refusal must create no output";
}

INSTANTIATE_TEST_SUITE_P(Programs, OwnColoursPaintTest, ::testing::ValuesIn(kPrograms), [](const auto& info) { return std::string(info.param.name); });

} // namespace
