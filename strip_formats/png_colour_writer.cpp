#include "strip_formats/png_colour_writer.h"

#include "strip_formats/spng_context.h"

namespace conversion {

namespace {

// Encodes the rows one at a time, top row first, turning the strip's blue,
// green, red into red, green, blue: no second picture is held.
bool EncodeRows(spng_ctx* context, const unsigned char* rows, const ColourStripLayout& layout)
{
    std::vector<unsigned char> row(static_cast<std::size_t>(layout.rowBytes));
    for (std::uint64_t y = 0; y < layout.height; ++y) {
        const unsigned char* source = rows + (layout.height - 1 - y) * layout.rowBytes;
        for (std::size_t x = 0; x < row.size(); x += 3) {
            row[x] = source[x + 2];
            row[x + 1] = source[x + 1];
            row[x + 2] = source[x];
        }
        int result = spng_encode_row(context, row.data(), row.size());
        // The last row ends the picture.
        if (result != 0 && !(result == SPNG_EOI && y + 1 == layout.height))
            return false;
    }
    return true;
}

} // namespace

bool EncodeColourPng(std::span<const unsigned char> strip, const ColourStripLayout& layout, std::vector<unsigned char>& file)
{
    if (strip.size() < layout.fileBytes || layout.width == 0 || layout.height == 0)
        return false;
    SpngContext encoder = NewPngEncoder(layout.width, layout.height, SPNG_COLOR_TYPE_TRUECOLOR);
    return encoder
        && spng_encode_image(encoder.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) == 0
        && EncodeRows(encoder.get(), strip.data() + layout.rowsOffset, layout) && TakeEncodedPng(encoder.get(), file);
}

} // namespace conversion
