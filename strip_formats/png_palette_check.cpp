#include "strip_formats/png_palette_check.h"

namespace conversion {

EncodeFailure CheckPaletteStrip(std::span<const unsigned char> strip, const StripLayout& layout, std::uint64_t& entries)
{
    if (layout.width == 0)
        return EncodeFailure::NoColumns;
    entries = layout.paletteBytes / 4;
    if (entries == 0 || entries > 256)
        return EncodeFailure::TableUnfit;
    const unsigned char* rows = strip.data() + layout.rowsOffset;
    for (std::uint64_t i = 0; i < layout.imageBytes; ++i)
        if (rows[i] >= entries)
            return EncodeFailure::TableUnfit;
    return EncodeFailure::None;
}

} // namespace conversion
