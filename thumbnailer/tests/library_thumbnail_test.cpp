// The thumbnail of libraries made by the library builder, decoded again:
// every icon in its own colours at the common scale, the mark of more
// icons, and each reason for making none.
#include "thumbnailer/library_thumbnail.h"
#include "thumbnailer/tests/decoded_png.h"
#include "thumbnailer/thumbnail_limits.h"

#include "tests/support/library_builder.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace thumbnail {
namespace {

// One pixel's four bytes as the decoded PNG holds them, compared as a whole so that a failed
// assertion shows every channel.
struct Colour {
    unsigned char red, green, blue, alpha;
    bool operator==(const Colour&) const = default;
};

// The int casts print the channels as numbers; an unsigned char would otherwise be streamed as a
// character.
std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << '(' << int(c.red) << ',' << int(c.green) << ',' << int(c.blue) << ',' << int(c.alpha) << ')';
}

Colour PixelOf(const RgbaPicture& picture, std::uint32_t x, std::uint32_t y)
{
    const unsigned char* p = picture.At(x, y);
    return { p[0], p[1], p[2], p[3] };
}

// The colour of pixel (x, y), counted from the top left, of icon `i` of
// `library` as its own colour table gives it.
Colour IconColour(const LibraryImage& library, const IconSpec& spec, std::size_t i, std::uint32_t x, std::uint32_t y)
{
    const IconLayout& icon = library.icons.at(i);
    // Bitmap rows are stored bottom row first, so row y from the top of a 16-high icon is stored
    // row 15 - y; y = 0 reads stored row 15.
    const std::size_t storedRow = static_cast<std::size_t>(spec.height) - 1 - y;
    // One byte per pixel: the byte at column x of the stored row is that pixel's index into the
    // icon's colour table.
    const unsigned index = library.bytes.at(icon.rowsOffset + storedRow * icon.rowBytes + x);
    const std::vector<std::uint8_t> table = PaletteFor(spec);
    // An index past the table is expected in opaque magenta; at four bytes an entry, a 20-entry
    // table ends at index 19.
    if (index * 4 >= table.size())
        return { 255, 0, 255, 255 };
    // Entries are four bytes with blue first, so bytes 2, 1 and 0 give red, green and blue, and
    // the drawn pixel is always opaque.
    return { table[index * 4 + 2], table[index * 4 + 1], table[index * 4], 255 };
}

// Every picture pixel of icon `i`'s place holds the icon pixel it covers.
void ExpectIconDrawn(const RgbaPicture& picture, const LibraryThumbnail& made, const LibraryImage& library,
    const IconSpec& spec, std::size_t i)
{
    const ThumbnailLayout& layout = made.layout;
    const auto scale = static_cast<std::uint32_t>(layout.scale);
    // The check maps picture pixels back to icon pixels by whole division, which holds only for a
    // whole scale.
    ASSERT_EQ(double(scale), layout.scale) << "the test draws whole-pixel enlargements only";
    const auto width = static_cast<std::uint32_t>(spec.width), height = static_cast<std::uint32_t>(spec.height);
    // The icon sits centred in its cell: a 16-wide icon at scale 3 in a 96-wide cell starts (96 -
    // 48) / 2 = 24 pixels from the cell's left.
    const std::uint32_t left = layout.CellLeft(i) + (layout.cellWidth - width * scale) / 2;
    const std::uint32_t top = layout.CellTop(i) + (layout.cellHeight - height * scale) / 2;
    for (std::uint32_t y = 0; y < height * scale; ++y)
        for (std::uint32_t x = 0; x < width * scale; ++x)
            ASSERT_EQ(PixelOf(picture, left + x, top + y), IconColour(library, spec, i, x / scale, y / scale))
                << "icon " << i << " at (" << x << ", " << y << ")";
    // The cell around the icon stays transparent.
    if (layout.cellWidth > width * scale) {
        // Only an icon narrower than its cell leaves the cell's left column uncovered, so only
        // then is that column checked for alpha 0.
        EXPECT_EQ(PixelOf(picture, layout.CellLeft(i), top).alpha, 0);
    }
}

class LibraryThumbnailTest : public ::testing::Test {
protected:
    // Every call writes the same file in the temporary folder, replacing the last library, and
    // returns its name.
    std::string Save(const LibraryImage& library)
    {
        std::string name = m_folder.File("library.ico");
        library.Save(name);
        return name;
    }

    TempDir m_folder;
    // Records the messages shown during a test; tests read them through Texts() to check that none
    // appeared.
    MessageRecorder m_messages;
};

TEST_F(LibraryThumbnailTest, DrawsEveryIconInItsOwnColoursAtOneScale)
{
    // Different tables, so that a colour taken from the wrong table shows;
    // few entries in the last, so that some indices lie beyond it.
    const std::vector<IconSpec> specs = {
        { .width = 16, .height = 16, .paletteSeed = 1, .pixelSeed = 2 },
        { .width = 32, .height = 32, .paletteSeed = 2, .pixelSeed = 3 },
        { .width = 7, .height = 5, .clrUsed = 20, .paletteSeed = 3, .pixelSeed = 4 },
    };
    LibraryImage library = LibraryBuilder().Icons(specs).Build();
    // With 3 icons in a 2 by 2 grid and the largest 32 wide, sizes 128, 256 and 1024 give gaps 4,
    // 8 and 32 and scales 1, 3 and 15; for 256, (256 - 8) / 64 = 3.875 is floored to 3.
    for (std::uint32_t size : { 128u, 256u, 1024u }) {
        LibraryThumbnail made = MakeLibraryThumbnail(Save(library).c_str(), size);
        ASSERT_EQ(made.failure, ThumbnailFailure::None);
        EXPECT_EQ(made.icons, 3u);
        EXPECT_EQ(made.drawn, 3u);
        EXPECT_FALSE(made.more);
        std::optional<RgbaPicture> picture = DecodePng(made.png);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, made.layout.width);
        // The picture may be smaller than asked: at 128 and scale 1 it is 2 × 32 + 4 = 68 wide.
        EXPECT_LE(picture->width, size);
        EXPECT_LE(picture->height, size);
        for (std::size_t i = 0; i < specs.size(); ++i)
            ExpectIconDrawn(*picture, made, library, specs[i], i);
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(LibraryThumbnailTest, ALibraryOfManyIconsShowsTheFirstOnesAndThreeDots)
{
    // Every icon has the same size; only the pixel seed differs, so neighbouring icons differ in
    // their pixels.
    std::vector<IconSpec> specs(300, IconSpec { .width = 32, .height = 32 });
    for (std::size_t i = 0; i < specs.size(); ++i)
        specs[i].pixelSeed = static_cast<std::uint8_t>(i);
    LibraryImage library = LibraryBuilder().Icons(specs).Build();
    // A 128-pixel picture holds 25 cells, so 300 icons give 24 shown and the mark in the last
    // cell, index 24.
    LibraryThumbnail made = MakeLibraryThumbnail(Save(library).c_str(), 128);
    ASSERT_EQ(made.failure, ThumbnailFailure::None);
    EXPECT_EQ(made.icons, 300u);
    EXPECT_EQ(made.shown, 24u);
    EXPECT_TRUE(made.more);
    std::optional<RgbaPicture> picture = DecodePng(made.png);
    ASSERT_TRUE(picture);
    // Shrunk icons take the pixels they cover; the first and last shown are
    // drawn, and the last cell holds grey, opaque dots in its middle row.
    const ThumbnailLayout& layout = made.layout;
    // Five 32-wide columns with a gap of 1 give (128 - 4) / 160 = 0.775, so the icons are shrunk
    // and ExpectIconDrawn's whole-scale check does not apply.
    ASSERT_LT(layout.scale, 1);
    for (std::size_t i : { std::size_t(0), std::size_t(23) }) {
        // All icons have one size and so fill their cells, which puts icon pixel (0, 0) at each
        // cell's top-left corner whatever the scale.
        EXPECT_EQ(PixelOf(*picture, layout.CellLeft(i), layout.CellTop(i)), IconColour(library, specs[i], i, 0, 0));
    }
    const std::uint32_t middle = layout.CellTop(24) + layout.cellHeight / 2;
    int greyPixels = 0;
    for (std::uint32_t x = layout.CellLeft(24); x < layout.CellLeft(24) + layout.cellWidth; ++x)
        greyPixels += PixelOf(*picture, x, middle) == Colour { 128, 128, 128, 255 };
    // The dots are checked loosely: at least three grey pixels in the middle row, and at most
    // three fifths of the cell width plus one, so that the mark cannot fill the row.
    EXPECT_GE(greyPixels, 3);
    EXPECT_LE(greyPixels, int(layout.cellWidth) * 3 / 5 + 1);
}

TEST_F(LibraryThumbnailTest, AnIconThatCannotBeDrawnLeavesItsCellEmpty)
{
    // A compressed bitmap is not drawn.
    const std::vector<IconSpec> specs = { { .width = 8, .height = 8, .compression = 1 }, { .width = 8, .height = 8 } };
    // The first icon is compressed and so skipped by the conversion; the second is a plain 8-bit
    // icon.
    LibraryThumbnail made = MakeLibraryThumbnail(Save(LibraryBuilder().Icons(specs).Build()).c_str(), 128);
    ASSERT_EQ(made.failure, ThumbnailFailure::None);
    EXPECT_EQ(made.shown, 2u);
    EXPECT_EQ(made.drawn, 1u);
    std::optional<RgbaPicture> picture = DecodePng(made.png);
    ASSERT_TRUE(picture);
    // The skipped icon's cell stays transparent, while the drawn icon makes its cell's top-left
    // pixel opaque.
    EXPECT_EQ(PixelOf(*picture, made.layout.CellLeft(0), made.layout.CellTop(0)).alpha, 0);
    EXPECT_EQ(PixelOf(*picture, made.layout.CellLeft(1), made.layout.CellTop(1)).alpha, 255);
}

// One way of damaging a library, with the failure and silent refusal MakeLibraryThumbnail must
// report for it.
struct FailureCase {
    const char* name;
    ThumbnailFailure failure;
    SilentRefusal silentRefusal;
    // Damages a valid library of two icons.
    void (*damage)(LibraryImage&);
};

TEST_F(LibraryThumbnailTest, NamesWhyNoThumbnailIsMade)
{
    // A count of 0 or -1 both mean no icons; a changed signature byte, a cut at 381 bytes, a
    // bitmap not starting with BM, an offset of 2^31 and a chain looping to itself make the reader
    // refuse, with only the missing BM refused silently; 24-bit icons and heights beyond the data
    // leave no drawable icon.
    const FailureCase cases[] = {
        { "no icons", ThumbnailFailure::NoIcons, SilentRefusal::None, [](LibraryImage& l) { l.Header().nIcons = 0; } },
        { "negative count", ThumbnailFailure::NoIcons, SilentRefusal::None, [](LibraryImage& l) { l.Header().nIcons = -1; } },
        { "wrong signature", ThumbnailFailure::LibraryUnreadable, SilentRefusal::None, [](LibraryImage& l) { l.bytes[6] ^= 1; } },
        { "header cut short", ThumbnailFailure::LibraryUnreadable, SilentRefusal::None, [](LibraryImage& l) { l.Truncate(381); } },
        { "bitmap without BM", ThumbnailFailure::LibraryUnreadable, SilentRefusal::BitmapUnreadable,
            [](LibraryImage& l) { l.bytes[l.icons[1].bitmapOffset] = 'X'; } },
        { "offset of 2^31", ThumbnailFailure::LibraryUnreadable, SilentRefusal::None,
            [](LibraryImage& l) { l.IconHeaderOf(0).dwNextOffset = 0x80000000u; } },
        // The reader stops a chain in a circle, with its memory message, once
        // it has loaded what a file of its length may take.
        { "chain to itself", ThumbnailFailure::LibraryUnreadable, SilentRefusal::None,
            [](LibraryImage& l) { l.IconHeaderOf(0).dwNextOffset = std::uint32_t(l.icons[0].headerOffset); l.Header().nIcons = 32767; } },
        { "only 24-bit icons", ThumbnailFailure::NoDrawableIcon, SilentRefusal::None,
            [](LibraryImage& l) { for (std::size_t i = 0; i < 2; ++i) l.InfoHeaderOf(i).biBitCount = 24; } },
        { "rows beyond the bitmap", ThumbnailFailure::NoDrawableIcon, SilentRefusal::None,
            [](LibraryImage& l) { for (std::size_t i = 0; i < 2; ++i) l.InfoHeaderOf(i).biHeight = 0x7fffffff; } },
    };
    // Two default icons, so that the damage lambdas can address icons 0 and 1.
    const std::vector<IconSpec> specs(2, IconSpec {});
    for (const FailureCase& c : cases) {
        // A fresh library for each case, so that one case's damage never carries into the next.
        LibraryImage library = LibraryBuilder().Icons(specs).Build();
        c.damage(library);
        LibraryThumbnail made = MakeLibraryThumbnail(Save(library).c_str(), 256);
        EXPECT_EQ(made.failure, c.failure) << c.name;
        EXPECT_EQ(made.silentRefusal, c.silentRefusal) << c.name;
        // Every case here fails, so each must leave the PNG empty.
        EXPECT_EQ(made.png.empty(), c.failure != ThumbnailFailure::None) << c.name;
    }
}

TEST_F(LibraryThumbnailTest, RefusesALibraryTooLargeOrMissingBeforeReadingIt)
{
    std::string name = Save(LibraryBuilder().Icon({}).Build());
    // resize_file pads the file with zero bytes: a file exactly kMaxLibraryBytes long is still
    // drawn, while one byte more is refused without a message being shown.
    std::filesystem::resize_file(name, kMaxLibraryBytes);
    EXPECT_EQ(MakeLibraryThumbnail(name.c_str(), 256).failure, ThumbnailFailure::None);
    std::filesystem::resize_file(name, kMaxLibraryBytes + 1);
    EXPECT_EQ(MakeLibraryThumbnail(name.c_str(), 256).failure, ThumbnailFailure::LibraryTooLarge);
    EXPECT_TRUE(m_messages.Texts().empty());

    // A missing file and a folder given as the library both count as unopenable.
    EXPECT_EQ(MakeLibraryThumbnail(m_folder.File("missing.ico").c_str(), 256).failure, ThumbnailFailure::LibraryUnopenable);
    EXPECT_EQ(MakeLibraryThumbnail(m_folder.Path().string().c_str(), 256).failure, ThumbnailFailure::LibraryUnopenable);
}

} // namespace
} // namespace thumbnail
