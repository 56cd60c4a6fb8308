// The strip of own colours as an RGB PNG on Windows, through the Windows
// Imaging Component.
#include "strip_formats/png_colour_writer.h"

#include "strip_formats/wic_png.h"

namespace conversion {

bool EncodeColourPng(std::span<const unsigned char> strip, const ColourStripLayout& layout, std::vector<unsigned char>& file)
{
    if (strip.size() < layout.fileBytes || layout.width == 0 || layout.height == 0)
        return false;
    // The strip's rows are blue, green, red, the codec's 24-bit form, bottom
    // row first; the PNG's run from the top.
    const unsigned char* rows = strip.data() + layout.rowsOffset;
    return wic::WritePng(static_cast<std::uint32_t>(layout.width), static_cast<std::uint32_t>(layout.height), wic::PngPixels::Bgr24, {},
        static_cast<std::uint32_t>(layout.rowBytes), [&](std::uint32_t y) { return rows + (layout.height - 1 - y) * layout.rowBytes; },
        file);
}

} // namespace conversion
