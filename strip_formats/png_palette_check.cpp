/*
 * Checks a palette strip before encoding and, when it fits, points `checked` into the strip's own
 * bytes, copying nothing.
 */
#include "strip_formats/png_palette_check.h"

namespace conversion {

EncodeFailure CheckPaletteStrip(std::span<const unsigned char> strip, const StripLayout& layout, PaletteStrip& checked)
{
    if (layout.width == 0)
        return EncodeFailure::NoColumns;
    // Four bytes an entry: a 1024-byte table gives 256, the most a PNG palette holds, and 1028
    // bytes give 257, which is refused.
    const std::uint64_t entries = layout.paletteBytes / 4;
    if (entries == 0 || entries > 256)
        return EncodeFailure::TableUnfit;
    const unsigned char* rows = strip.data() + layout.rowsOffset;
    for (std::uint64_t i = 0; i < layout.imageBytes; ++i)
        if (rows[i] >= entries)
            return EncodeFailure::TableUnfit;
    checked = { entries, strip.data() + sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER), rows };
    return EncodeFailure::None;
}

} // namespace conversion
