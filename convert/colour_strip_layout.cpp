#include "convert/colour_strip_layout.h"

#include <climits>

namespace conversion {

bool MeasureColourStrip(const StripLayout& ordinary, ColourStripLayout& layout)
{
    layout = {};
    layout.width = ordinary.width;
    layout.height = ordinary.height;
    layout.rowsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The ordinary strip's image fits in 32 bits, so three times it cannot
    // wrap in 64; the check keeps it within the header fields.
    if (ordinary.imageBytes > UINT32_MAX || ordinary.width > INT32_MAX || ordinary.height > INT32_MAX)
        return false;
    layout.rowBytes = 3 * ordinary.width;
    layout.fileBytes = layout.rowsOffset + 3 * ordinary.imageBytes;
    return layout.fileBytes <= kLargestStripFileBytes;
}

} // namespace conversion
