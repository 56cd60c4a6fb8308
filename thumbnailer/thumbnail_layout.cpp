#include "thumbnailer/thumbnail_layout.h"

#include "thumbnailer/thumbnail_limits.h"

#include <algorithm>
#include <cmath>

namespace thumbnail {

IconSelection SelectIcons(std::uint64_t icons, std::uint32_t size)
{
    const std::uint64_t side = std::max<std::uint32_t>(1, size / kMinCellPixels);
    const std::uint64_t cells = side * side;
    if (icons <= cells)
        return { static_cast<std::size_t>(icons), false };
    return { static_cast<std::size_t>(cells - 1), true };
}

namespace {

// The smallest number of columns c with c * c >= cells.
std::uint32_t ColumnsFor(std::size_t cells)
{
    std::uint32_t columns = 1;
    while (std::uint64_t(columns) * columns < cells)
        ++columns;
    return columns;
}

// The largest icon's width and height, of the icons that have pixels: an
// icon of width 0 may claim any height, and would shrink the others to
// nothing. At least one pixel, so that a library of empty icons still gets
// cells.
IconSize LargestOf(std::span<const IconSize> sizes)
{
    IconSize largest { 1, 1 };
    for (const IconSize& icon : sizes) {
        if (icon.width == 0 || icon.height == 0)
            continue;
        largest.width = std::max(largest.width, icon.width);
        largest.height = std::max(largest.height, icon.height);
    }
    return largest;
}

} // namespace

ThumbnailLayout LayOut(std::span<const IconSize> sizes, std::size_t cells, std::uint32_t size)
{
    ThumbnailLayout layout;
    cells = std::max<std::size_t>(cells, 1);
    layout.columns = ColumnsFor(cells);
    layout.rows = static_cast<std::uint32_t>((cells + layout.columns - 1) / layout.columns);
    // A gap of about a sixteenth of a cell keeps neighbouring icons apart.
    layout.gap = layout.columns > 1 ? std::max<std::uint32_t>(1, size / (16 * layout.columns)) : 0;

    const IconSize largest = LargestOf(sizes);
    const double across = double(size - (layout.columns - 1) * layout.gap) / (double(layout.columns) * largest.width);
    const double down = double(size - (layout.rows - 1) * layout.gap) / (double(layout.rows) * largest.height);
    layout.scale = std::min(across, down);
    if (layout.scale >= 1)
        layout.scale = std::floor(layout.scale);

    // Rounding of the scale may not push the cells past the picture.
    layout.cellWidth = std::min(layout.Scaled(largest.width), (size - (layout.columns - 1) * layout.gap) / layout.columns);
    layout.cellHeight = std::min(layout.Scaled(largest.height), (size - (layout.rows - 1) * layout.gap) / layout.rows);
    layout.width = layout.columns * layout.cellWidth + (layout.columns - 1) * layout.gap;
    layout.height = layout.rows * layout.cellHeight + (layout.rows - 1) * layout.gap;
    return layout;
}

std::uint32_t ThumbnailLayout::CellLeft(std::size_t index) const
{
    return static_cast<std::uint32_t>(index % columns) * (cellWidth + gap);
}

std::uint32_t ThumbnailLayout::CellTop(std::size_t index) const
{
    return static_cast<std::uint32_t>(index / columns) * (cellHeight + gap);
}

std::uint32_t ThumbnailLayout::Scaled(std::uint32_t iconPixels) const
{
    if (iconPixels == 0)
        return 0;
    // The scale keeps the largest icon within the picture's size, so the
    // product stays far below 2^32.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::floor(iconPixels * scale)));
}

} // namespace thumbnail
