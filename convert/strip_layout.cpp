#include "convert/strip_layout.h"

#include <algorithm>
#include <climits>

namespace conversion {

StripLayout LayoutOf(std::uint64_t width, std::uint64_t height, std::uint64_t paletteBytes)
{
    StripLayout layout {};
    layout.width = RowLength(width);
    layout.height = height;
    layout.imageBytes = layout.width * layout.height; // callers keep both below 2^47: no wrap
    layout.paletteBytes = paletteBytes;
    layout.rowsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + paletteBytes;
    layout.fileBytes = layout.rowsOffset + layout.imageBytes;
    return layout;
}

StripMeasure MeasureStrip(const std::vector<IconImage>& icons, StripLayout& layout)
{
    std::uint64_t widest = 0;
    std::uint64_t height = 0;
    std::uint64_t iconBytes = 0;
    std::uint64_t pixelBytes = 0;
    for (const IconImage& icon : icons) {
        widest = std::max<std::uint64_t>(widest, icon.rowLength);
        height += icon.height;
        iconBytes += sizeof(BITMAPFILEHEADER) + std::uint32_t(icon.fileHeader->bfSize);
        pixelBytes += std::uint64_t(icon.rowLength) * icon.height;
    }
    layout = LayoutOf(widest, height, icons.front().paletteBytes);
    // A strip without an icon's pixel could not be edited into anything.
    if (pixelBytes == 0)
        return StripMeasure::NoPixels;
    bool fits = layout.width <= INT32_MAX && layout.height <= INT32_MAX && layout.fileBytes <= kLargestStripFileBytes
        && layout.fileBytes <= kStripAllowance + kStripBytesPerIconByte * iconBytes;
    return fits ? StripMeasure::Fits : StripMeasure::TooLarge;
}

} // namespace conversion
