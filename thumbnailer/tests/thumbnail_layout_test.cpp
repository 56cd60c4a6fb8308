// The thumbnail's grid: how many icons a picture of each size shows, and
// that every layout keeps the icons' proportions and stays inside the
// size asked.
#include "thumbnailer/thumbnail_layout.h"
#include "thumbnailer/thumbnail_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace thumbnail {
namespace {

// An icon count and a size asked, with the number of icons that must be shown and whether the mark
// of more must follow.
struct SelectionCase {
    std::uint64_t icons;
    std::uint32_t size;
    std::size_t shown;
    bool more;
};

TEST(ThumbnailSelection, ShowsEveryIconThatFitsElseTheFirstOnesAndTheMark)
{
    // At 128 the grid holds 25 cells, at 256 it holds 100 and at 1024 it holds 1764; a library
    // that fits shows every icon, and one that does not gives its last cell to the mark, hence 24,
    // 99 and 1763.
    const SelectionCase cases[] = {
        { 0, 256, 0, false },
        { 1, 128, 1, false },
        { 25, 128, 25, false },
        { 26, 128, 24, true },
        { 100, 256, 100, false },
        { 101, 256, 99, true },
        { 1764, 1024, 1764, false },
        { 32767, 1024, 1763, true },
    };
    for (const SelectionCase& c : cases) {
        IconSelection selection = SelectIcons(c.icons, c.size);
        EXPECT_EQ(selection.shown, c.shown) << c.icons << " icons at " << c.size;
        EXPECT_EQ(selection.more, c.more) << c.icons << " icons at " << c.size;
    }
}

TEST(ThumbnailLayout, OneIconIsEnlargedByWholePixelsToFillThePicture)
{
    const std::vector<IconSize> sizes = { { 32, 32 } };
    ThumbnailLayout layout = LayOut(sizes, 1, 256);
    // One cell and no gap: 256 / 32 = 8 exactly.
    EXPECT_EQ(layout.scale, 8);
    EXPECT_EQ(layout.width, 256u);
    EXPECT_EQ(layout.height, 256u);

    // 100 does not divide by 32: the scale stays whole, the picture smaller.
    layout = LayOut(sizes, 1, 100 + 128);
    // (100 + 128) / 32 = 7.125 is floored to 7, so the picture is 7 × 32 = 224 wide, below the 228
    // asked.
    EXPECT_EQ(layout.scale, 7);
    EXPECT_EQ(layout.width, 224u);
}

TEST(ThumbnailLayout, AnIconWithoutPixelsTakesNoRoomFromTheOthers)
{
    // LargestOf skips icons with a zero side, so the huge other side of those two does not shrink
    // the 32 by 32 icon.
    const std::vector<IconSize> sizes = { { 0, 500000000 }, { 32, 32 }, { 4000000, 0 } };
    EXPECT_EQ(LayOut(sizes, 3, 256).scale, LayOut(std::vector<IconSize> { { 32, 32 } }, 3, 256).scale);
}

TEST(ThumbnailLayout, IconsKeepTheirProportionsToEachOther)
{
    const std::vector<IconSize> sizes = { { 16, 16 }, { 32, 32 }, { 48, 24 } };
    ThumbnailLayout layout = LayOut(sizes, sizes.size(), 256);
    // Here the scale is 2: across, (256 - 8) / (2 × 48) = 2.58 is smaller than down, (256 - 8) /
    // (2 × 32) = 3.875, and is floored, so 16, 32 and 48 become 32, 64 and 96.
    EXPECT_EQ(layout.Scaled(32), 2 * layout.Scaled(16));
    EXPECT_EQ(layout.Scaled(48), 3 * layout.Scaled(16));
    // The cell takes the width of the widest icon and the height of the tallest, even when those
    // are different icons.
    EXPECT_EQ(layout.cellWidth, layout.Scaled(48));
    EXPECT_EQ(layout.cellHeight, layout.Scaled(32));
}

struct FitCase {
    std::vector<IconSize> sizes;
    std::size_t cells;
};

TEST(ThumbnailLayout, EveryCellLiesInsideThePictureAndThePictureInsideTheSize)
{
    // Extremes: one-pixel and empty icons, long thin ones, a width of 65536, the full 1764 cells,
    // and sides of four million that push the scale far below 1.
    const FitCase cases[] = {
        { { { 1, 1 } }, 1 },
        { { { 0, 0 } }, 1 },
        { { { 1000, 1 } }, 1 },
        { { { 1, 1000 }, { 1000, 1 } }, 2 },
        { { { 65536, 3 } }, 25 },
        { { { 32, 32 } }, 1764 },
        { { { 17, 33 }, { 5, 7 } }, 441 },
        { { { 4000000, 1 }, { 1, 4000000 } }, 100 },
    };
    for (std::uint32_t size : { kMinSize, 200u, 256u, 512u, kMaxSize }) {
        for (const FitCase& c : cases) {
            ThumbnailLayout layout = LayOut(c.sizes, c.cells, size);
            SCOPED_TRACE(::testing::Message() << c.cells << " cells at " << size);
            // The grid must have room for every cell asked.
            EXPECT_GE(std::uint64_t(layout.columns) * layout.rows, c.cells);
            EXPECT_LE(layout.width, size);
            EXPECT_LE(layout.height, size);
            EXPECT_GE(layout.cellWidth, 1u);
            EXPECT_GE(layout.cellHeight, 1u);
            // The last cell, counted row by row, must end inside the picture on both axes.
            EXPECT_LE(layout.CellLeft(c.cells - 1) + layout.cellWidth, layout.width);
            EXPECT_LE(layout.CellTop(c.cells - 1) + layout.cellHeight, layout.height);
            for (const IconSize& icon : c.sizes) {
                EXPECT_LE(layout.Scaled(icon.width), layout.cellWidth);
                EXPECT_LE(layout.Scaled(icon.height), layout.cellHeight);
            }
        }
    }
}

} // namespace
} // namespace thumbnail
