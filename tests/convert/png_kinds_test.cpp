// Every kind of PNG the command line reads — each colour type at each bit
// depth, plain and interlaced, with and without transparency, at odd
// widths — written by our own encoder and by the programs users save with,
// each read as Pillow reads it and then taken into a library's icon.
#include "strip_formats/any_strip_decoder.h"
#include "convert/icon_rows_from_strip.h"
#include "strip_formats/png_codec.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "tests/convert/pillow_reading.h"
#include "tests/convert/shell_tools.h"
#include "tests/support/library_builder.h"
#include "tests/support/png_builder.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <memory>
#endif

using namespace conversion;

namespace {

#ifdef _WIN32
// The kinds are made by libspng and read by Pillow, both Linux-only.
TEST(PngKinds, AreMadeAndCheckedOnLinuxOnly) { GTEST_SKIP() << "the kinds are made with libspng and checked with Pillow, which run on Linux only"; }
#else

namespace fs = std::filesystem;
using png_builder::ColourOf;
using png_builder::ModelColour;
using png_builder::ModelNumber;
using png_builder::PngKind;
using Bytes = std::vector<std::uint8_t>;

// Every pass of an interlaced picture holds pixels from 5 columns and rows
// on; the narrow widths leave some passes empty.
const std::uint32_t kWidths[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32, 33 };
constexpr std::uint32_t kHeight = 11;

std::string FileName(const PngKind& kind, std::uint32_t width)
{
    std::string name = png_builder::NameOf(kind) + " " + std::to_string(width) + ".png";
    std::erase(name, ',');
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

// The reader's pixel x, y (y from the top) as red, green, blue, alpha.
ModelColour PixelOf(const StripPicture& picture, std::uint64_t x, std::uint64_t y)
{
    const unsigned char* row = picture.Row(picture.height - 1 - y);
    if (picture.indexed) {
        const Rgb& c = picture.table.at(row[x]);
        return { c.red, c.green, c.blue, 255 };
    }
    const unsigned char* p = row + 4 * x;
    return { p[2], p[1], p[0], p[3] };
}

std::string Describe(const ModelColour& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," + std::to_string(c.alpha);
}

// Reads `file` as the command line does and checks it against Pillow's
// reading of it and against the picture `model` draws.
void ExpectReadAsPillowAndTheModel(const fs::path& folder, const fs::path& file, const PngKind& model, StripPicture& picture)
{
    Bytes bytes = ReadFileBytes(file.string());
    StripRefusal refusal = DecodeAnyStrip(bytes, LayoutOf(0, 0, 0), picture);
    ASSERT_FALSE(refusal) << StripRefusalText(refusal);
    PillowPicture pillow;
    ASSERT_TRUE(PillowPixels(folder, file, pillow)) << "Pillow did not read it";
    ASSERT_EQ(picture.width, pillow.width);
    ASSERT_EQ(picture.height, pillow.height);
    int wrong = 0;
    for (std::uint32_t y = 0; y < pillow.height; ++y)
        for (std::uint32_t x = 0; x < pillow.width; ++x) {
            const std::uint8_t* p = pillow.rgba.data() + 4 * (std::size_t(y) * pillow.width + x);
            ModelColour ours = PixelOf(picture, x, y);
            ModelColour theirs { p[0], p[1], p[2], p[3] };
            ModelColour expected = ColourOf(model, ModelNumber(model, x, y));
            // Pillow 9.4 makes 16-bit colour 8-bit and then looks for the
            // tRNS key, still 16-bit, among 8-bit pixels: it never finds
            // it (ImageMagick does, as we do). Only the model tells alpha.
            if (model.colourType == 2 && model.bitDepth == 16 && model.transparent)
                theirs.alpha = expected.alpha;
            if (ours != theirs || ours != expected) {
                ADD_FAILURE() << "pixel " << x << ", " << y << ": read as " << Describe(ours) << ", by Pillow as " << Describe(theirs)
                              << ", drawn as " << Describe(expected);
                if (++wrong == 5)
                    return;
            }
        }
}

// Takes the picture into a one-icon library whose colour table holds the
// model's colours, first each once, then colour 0 again; every pixel must
// come out as its colour number. A library's rows are whole multiples of
// 4 pixels: pictures narrower than that give no icon.
void ExpectTakenIntoALibrary(const StripPicture& picture, const PngKind& model)
{
    const std::int32_t iconWidth = static_cast<std::int32_t>(picture.width / 4 * 4);
    if (iconWidth == 0)
        return;
    LibraryImage library = LibraryBuilder().Icon({ .width = iconWidth, .height = std::int32_t(kHeight) }).Build();
    const IconLayout& layout = library.icons[0];
    for (unsigned i = 0; i < 256; ++i) {
        ModelColour c = ColourOf(model, i < png_builder::ColourCount(model) ? i : 0);
        std::uint8_t* entry = library.bytes.data() + layout.bitmapOffset + 14 + 40 + 4 * i;
        entry[0] = c.blue;
        entry[1] = c.green;
        entry[2] = c.red;
    }
    // Each pixel's old index has a colour of its own: none is kept.
    std::fill_n(library.bytes.begin() + std::ptrdiff_t(layout.rowsOffset), layout.rowBytes * kHeight, std::uint8_t(0));
    Bytes block = library.BitmapBlockOf(0);
    IconImage icon {};
    ASSERT_EQ(DescribeIconImage(block.data(), icon), IconImageProblem::None);
    std::vector<IconImage> icons { icon };
    StripReading reading;
    StripRefusal refusal = TakeIconRows(picture, icons, reading);
    if (model.transparent) {
        EXPECT_EQ(refusal.cause, StripRefusalCause::NotOpaque) << StripRefusalText(refusal);
        return;
    }
    ASSERT_FALSE(refusal) << StripRefusalText(refusal);
    int wrong = 0;
    for (std::uint32_t y = 0; y < kHeight; ++y)
        for (std::uint32_t x = 0; x < std::uint32_t(iconWidth); ++x) {
            unsigned index = icon.rows[(kHeight - 1 - y) * icon.rowLength + x];
            if (index != ModelNumber(model, x, y)) {
                ADD_FAILURE() << "icon pixel " << x << ", " << y << " took index " << index << ", not " << ModelNumber(model, x, y);
                if (++wrong == 5)
                    return;
            }
        }
}

// All pictures of our own encoder, written and decoded by Pillow once.
class PngKindTest : public ::testing::TestWithParam<PngKind> {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<TempDir>();
        std::vector<fs::path> files;
        for (const PngKind& kind : png_builder::AllKinds())
            for (std::uint32_t width : kWidths) {
                files.push_back(s_dir->Path() / FileName(kind, width));
                WriteFileBytes(files.back().string(), png_builder::MakePng(kind, width, kHeight));
            }
        s_pillowFailure = AskPillow(files, s_dir->Path());
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override { ASSERT_TRUE(s_pillowFailure.empty()) << s_pillowFailure; }

    static std::unique_ptr<TempDir> s_dir;
    static std::string s_pillowFailure;
};

std::unique_ptr<TempDir> PngKindTest::s_dir;
std::string PngKindTest::s_pillowFailure;

TEST_P(PngKindTest, ReadsEveryPixelAsPillowAndTakesItIntoALibrary)
{
    const PngKind& kind = GetParam();
    const bool indexed = kind.colourType == 3 && !kind.transparent;
    for (std::uint32_t width : kWidths) {
        SCOPED_TRACE(FileName(kind, width));
        StripPicture picture;
        ExpectReadAsPillowAndTheModel(s_dir->Path(), s_dir->Path() / FileName(kind, width), kind, picture);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(picture.indexed, indexed);
        EXPECT_EQ(picture.form, std::string("PNG, ") + (indexed ? "palette" : "colours") + ", " + std::to_string(kind.bitDepth) + " bits"
                + (kind.interlaced ? ", interlaced" : ""));
        ExpectTakenIntoALibrary(picture, kind);
    }
}

// Leaves freed blocks of every size up to `upTo` bytes full of `pattern`,
// where the reader's next buffers come from.
void LitterTheHeap(std::size_t upTo, std::uint8_t pattern)
{
    std::vector<std::vector<std::uint8_t>> litter;
    for (std::size_t size = 8; size <= upTo; size += 8)
        litter.emplace_back(size, pattern);
}

// The same file read again gives the same picture: nothing depends on what
// memory held before.
TEST_P(PngKindTest, ReadsTheSameOnEveryRun)
{
    Bytes file = ReadFileBytes((s_dir->Path() / FileName(GetParam(), 33)).string());
    StripPicture first;
    ASSERT_FALSE(DecodeAnyStrip(file, LayoutOf(0, 0, 0), first));
    const std::size_t bytes = static_cast<std::size_t>(first.stride * first.height);
    for (int run = 0; run < 3; ++run) {
        LitterTheHeap(bytes, std::uint8_t(0xA5 + run));
        StripPicture again;
        ASSERT_FALSE(DecodeAnyStrip(file, LayoutOf(0, 0, 0), again));
        ASSERT_EQ(again.stride * again.height, first.stride * first.height);
        EXPECT_TRUE(std::equal(first.Row(0), first.Row(0) + bytes, again.Row(0))) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PngKindTest, ::testing::ValuesIn(png_builder::AllKinds()), [](const auto& info) {
    std::string name = png_builder::NameOf(info.param);
    std::string identifier;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            identifier += c;
    return identifier;
});

// What a program was asked to write, from the palette picture `source`
// (colour type 3 at `source.bitDepth`): a PNG of `written` kind.
struct SavedCase {
    const char* name;
    PngKind source;
    PngKind written;
    std::uint32_t width;
};

void PrintTo(const SavedCase& c, std::ostream* out) { *out << c.name; }

// The programs write into one folder, each in one run; Pillow reads all.
struct ProgramSaves {
    TempDir dir;
    std::string failure;
};

std::string SourceName(const SavedCase& c) { return std::string(c.name) + "-source.png"; }
std::string SavedName(const SavedCase& c) { return std::string(c.name) + ".png"; }

const SavedCase kMagick[] = {
    { "MagickPalette1BitInterlaced", { 3, 1 }, { 3, 1, true }, 33 },
    { "MagickPalette2BitInterlaced", { 3, 2 }, { 3, 2, true }, 9 },
    { "MagickPalette4BitInterlaced", { 3, 4 }, { 3, 4, true }, 33 },
    { "MagickPalette8BitInterlaced", { 3, 4 }, { 3, 8, true }, 7 },
    { "MagickColours16BitInterlaced", { 3, 4 }, { 2, 16, true }, 31 },
};
const SavedCase kGimp[] = {
    { "GimpPalette1BitInterlaced", { 3, 1 }, { 3, 1, true }, 32 },
    { "GimpPalette2BitInterlaced", { 3, 2 }, { 3, 2, true }, 5 },
    { "GimpPalette4BitInterlaced", { 3, 4 }, { 3, 4, true }, 33 },
    { "GimpColoursInterlaced", { 3, 4 }, { 2, 8, true }, 9 },
};
const SavedCase kPillow[] = {
    { "PillowPalette2Bit", { 3, 2 }, { 3, 2 }, 7 },
    { "PillowPalette4Bit", { 3, 4 }, { 3, 4 }, 33 },
    { "PillowColours", { 3, 4 }, { 2, 8 }, 9 },
    { "PillowColoursAndAlpha", { 3, 4 }, { 6, 8 }, 31 },
};

std::string SaveWithMagick(const fs::path& dir)
{
    std::string convert = ImageMagickConvert();
    if (convert.empty())
        return kImageMagickMissing;
    for (const SavedCase& c : kMagick) {
        // A palette takes the fewest bits its colours need unless told
        // otherwise; its background colour (bKGD) would be one more entry.
        // -depth would reduce the palette's colours too.
        std::string form = c.written.colourType == 3 ? "-define png:exclude-chunk=bKGD " : "-define png:color-type=2 -depth 16 ";
        if (c.written.bitDepth >= 8)
            form += "-define png:bit-depth=" + std::to_string(c.written.bitDepth) + " ";
        std::string command = convert + " " + Quoted((dir / SourceName(c)).string()) + " -interlace PNG " + form + Quoted((dir / SavedName(c)).string());
        std::string printed;
        if (RunShell(command, printed) != 0)
            return command + " failed: " + printed;
    }
    return {};
}

// GIMP starts slowly: one batch run saves every picture.
std::string SaveWithGimp(const fs::path& dir)
{
    if (FindTool({ "gimp" }, "--version").empty())
        return "GIMP is missing (Debian package gimp; scripts/install-deps installs it)";
    std::string script;
    for (const SavedCase& c : kGimp) {
        std::string source = "\"" + (dir / SourceName(c)).string() + "\"", saved = "\"" + (dir / SavedName(c)).string() + "\"";
        script += "(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE " + source + " " + source + "))) ";
        if (c.written.colourType != 3)
            script += "(ignored (gimp-image-convert-rgb image)) ";
        // Interlaced (Adam7), compression 9, no further chunks.
        script += "(drawable (car (gimp-image-get-active-drawable image)))) (file-png-save2 RUN-NONINTERACTIVE image drawable " + saved + " "
            + saved + " 1 9 0 0 0 0 0 0 0)) ";
    }
    fs::create_directories(dir / "gimp-home");
    std::string command = "HOME=" + Quoted((dir / "gimp-home").string()) + " gimp -i -f -b " + Quoted(script) + " -b '(gimp-quit 0)'";
    std::string printed;
    int status = RunShell(command, printed);
    // A script that fails still ends GIMP with status 0.
    for (const SavedCase& c : kGimp)
        if (status != 0 || !fs::exists(dir / SavedName(c)))
            return command + " failed (" + std::to_string(status) + "): " + printed;
    return {};
}

std::string SaveWithPillow(const fs::path& dir)
{
    std::string python = PythonWithPillow();
    if (python.empty())
        return kPillowMissing;
    std::string script = "from PIL import Image\n";
    for (const SavedCase& c : kPillow) {
        std::string open = "Image.open(r'''" + (dir / SourceName(c)).string() + "''')";
        std::string saved = "r'''" + (dir / SavedName(c)).string() + "'''";
        if (c.written.colourType == 3)
            script += open + ".save(" + saved + ", bits=" + std::to_string(c.written.bitDepth) + ")\n";
        else
            script += open + ".convert('" + (c.written.colourType == 6 ? "RGBA" : "RGB") + "').save(" + saved + ")\n";
    }
    std::string printed;
    if (RunShell(python + " -c " + Quoted(script), printed) != 0)
        return "Pillow did not save: " + printed;
    return {};
}

std::vector<SavedCase> AllSaves()
{
    std::vector<SavedCase> all;
    all.insert(all.end(), std::begin(kMagick), std::end(kMagick));
    all.insert(all.end(), std::begin(kGimp), std::end(kGimp));
    all.insert(all.end(), std::begin(kPillow), std::end(kPillow));
    return all;
}

const ProgramSaves& Saves()
{
    static ProgramSaves saves;
    static bool done = false;
    if (done)
        return saves;
    done = true;
    std::vector<fs::path> saved;
    for (const SavedCase& c : AllSaves()) {
        WriteFileBytes(saves.dir.File(SourceName(c)), png_builder::MakePng(c.source, c.width, kHeight));
        saved.push_back(saves.dir.Path() / SavedName(c));
    }
    for (auto save : { SaveWithMagick, SaveWithGimp, SaveWithPillow })
        if (saves.failure.empty())
            saves.failure = save(saves.dir.Path());
    if (saves.failure.empty())
        saves.failure = AskPillow(saved, saves.dir.Path());
    return saves;
}

// The kind a PNG says it is, from its header chunk.
PngKind KindOfFile(const Bytes& file)
{
    if (file.size() < 29)
        return {};
    return { file[25], file[24], file[28] != 0 };
}

class SavedPngTest : public ::testing::TestWithParam<SavedCase> { };

TEST_P(SavedPngTest, ReadsEveryPixelAsPillowAndTakesItIntoALibrary)
{
    const SavedCase& c = GetParam();
    const ProgramSaves& saves = Saves();
    ASSERT_TRUE(saves.failure.empty()) << saves.failure;
    fs::path file = saves.dir.Path() / SavedName(c);
    PngKind written = KindOfFile(ReadFileBytes(file.string()));
    // The program wrote the kind this case is for.
    EXPECT_EQ(png_builder::NameOf(written), png_builder::NameOf(c.written));
    StripPicture picture;
    ExpectReadAsPillowAndTheModel(saves.dir.Path(), file, c.source, picture);
    if (HasFatalFailure())
        return;
    ExpectTakenIntoALibrary(picture, c.source);
}

INSTANTIATE_TEST_SUITE_P(Programs, SavedPngTest, ::testing::ValuesIn(AllSaves()), [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
