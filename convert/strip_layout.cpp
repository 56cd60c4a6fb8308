#include "convert/strip_layout.h"

#include <algorithm>
#include <climits>

namespace conversion {

std::uint64_t LargestPicturePixels(const StripLayout& needed)
{
    // A strip beyond 2^40 pixels cannot be read back anyway; the bound keeps
    // the product below 2^64.
    std::uint64_t pixels = std::min<std::uint64_t>(needed.imageBytes, std::uint64_t(1) << 40);
    return kPicturePixelsPerStripPixel * pixels + kPictureAllowancePixels;
}

std::uint64_t LargestPictureFileBytes(const StripLayout& needed) { return 4 * LargestPicturePixels(needed) + kPictureFileAllowance; }

StripLayout LayoutOf(std::uint64_t width, std::uint64_t height, std::uint64_t paletteBytes)
{
    StripLayout layout {};
    layout.width = RowLength(width);
    layout.height = height;
    layout.paletteBytes = paletteBytes;
    layout.rowsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + paletteBytes;
    // Many icons of width 0 can add up to more rows than 2^32: a size that
    // no 64-bit number holds stays at the largest one instead of wrapping.
    constexpr std::uint64_t kLargest = UINT64_MAX;
    bool fits = layout.height == 0 || layout.width <= (kLargest - layout.rowsOffset) / layout.height;
    layout.imageBytes = fits ? layout.width * layout.height : kLargest;
    layout.fileBytes = fits ? layout.rowsOffset + layout.imageBytes : kLargest;
    return layout;
}

StripMeasure MeasureStrip(const std::vector<IconImage>& icons, StripLayout& layout)
{
    std::uint64_t widest = 0;
    std::uint64_t height = 0;
    std::uint64_t iconBytes = 0;
    for (const IconImage& icon : icons) {
        widest = std::max<std::uint64_t>(widest, icon.rowLength);
        height += icon.height;
        iconBytes += sizeof(BITMAPFILEHEADER) + std::uint32_t(icon.fileHeader->bfSize);
    }
    layout = LayoutOf(widest, height, icons.front().paletteBytes);
    // A strip of no rows is no picture. Icons of width 0 and some height
    // make rows of no bytes: a strip of width 0 that converts back all the
    // same.
    if (layout.height == 0)
        return StripMeasure::NoRows;
    // A row of no bytes still costs its passing: each counts as a byte, so
    // that a strip 0 pixels wide stays in proportion to its icons too.
    const std::uint64_t cost = std::max(layout.fileBytes, layout.rowsOffset + layout.height);
    bool fits = layout.width <= INT32_MAX && layout.height <= INT32_MAX && layout.fileBytes <= kLargestStripFileBytes
        && cost <= kStripAllowance + kStripBytesPerIconByte * iconBytes;
    return fits ? StripMeasure::Fits : StripMeasure::TooLarge;
}

} // namespace conversion
