/*
 * Paints a thumbnail's cells: each icon is scaled by nearest pixel and centred in its cell, read
 * from its bottom-up rows through its own colour table. A grey three-dot mark can fill a cell to
 * show that further icons follow.
 */
#include "thumbnailer/draw_icons.h"

#include "convert/own_colour_table.h"

#include <algorithm>
#include <cmath>

namespace thumbnail {

namespace {

// The icon pixel under picture pixel `at` of an icon drawn `drawn` pixels
// long from `pixels` pixels.
std::uint32_t SourcePixel(std::uint32_t at, std::uint32_t drawn, std::uint32_t pixels)
{
    // Maps a drawn pixel back by at * pixels / drawn in 64 bits and clamps it to the last pixel;
    // for example, a 16-pixel icon drawn 40 long takes pixel 624 / 40 = 15 for at 39.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(pixels - 1, std::uint64_t(at) * pixels / drawn));
}

} // namespace

void DrawIcon(RgbaPicture& picture, const ThumbnailLayout& layout, std::size_t cell, const conversion::IconImage& icon)
{
    const std::uint32_t width = conversion::PixelWidth(icon);
    // The drawn size is capped at the cell, but SourcePixel still spans the whole icon, so an icon
    // too large for its cell is squeezed rather than cropped.
    const std::uint32_t drawnWidth = std::min(layout.Scaled(width), layout.cellWidth);
    const std::uint32_t drawnHeight = std::min(layout.Scaled(icon.height), layout.cellHeight);
    // A zero drawn size would divide by zero in SourcePixel.
    if (drawnWidth == 0 || drawnHeight == 0)
        return;
    const conversion::OwnColours colours = conversion::OwnColoursOf(icon);
    const std::uint32_t left = layout.CellLeft(cell) + (layout.cellWidth - drawnWidth) / 2;
    const std::uint32_t top = layout.CellTop(cell) + (layout.cellHeight - drawnHeight) / 2;
    for (std::uint32_t y = 0; y < drawnHeight; ++y) {
        // The icon's rows are stored from the bottom up.
        const std::uint32_t storedRow = icon.height - 1 - SourcePixel(y, drawnHeight, icon.height);
        const unsigned char* row = icon.rows + std::uint64_t(storedRow) * icon.rowLength;
        for (std::uint32_t x = 0; x < drawnWidth; ++x)
            picture.Set(left + x, top + y, colours.ofIndex[row[SourcePixel(x, drawnWidth, width)]]);
    }
}

void DrawMoreMark(RgbaPicture& picture, const ThumbnailLayout& layout, std::size_t cell)
{
    constexpr conversion::Rgb kGrey { 128, 128, 128 };
    // Dot, space, dot, space, dot: five dot widths across the cell.
    const std::uint32_t dot = std::max<std::uint32_t>(1, std::min(layout.cellWidth / 5, layout.cellHeight / 3));
    const std::uint32_t left = layout.CellLeft(cell) + (layout.cellWidth - std::min(layout.cellWidth, 5 * dot)) / 2;
    const std::uint32_t top = layout.CellTop(cell) + (layout.cellHeight - std::min(layout.cellHeight, dot)) / 2;
    for (std::uint32_t n = 0; n < 3; ++n)
        for (std::uint32_t y = 0; y < dot; ++y)
            for (std::uint32_t x = 0; x < dot; ++x)
                picture.Set(left + 2 * n * dot + x, top + y, kGrey);
}

} // namespace thumbnail
