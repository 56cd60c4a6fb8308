#include "strip_formats/png_colour_writer.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

namespace conversion {

namespace {

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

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
    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return false;
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header {};
    header.width = static_cast<std::uint32_t>(layout.width);
    header.height = static_cast<std::uint32_t>(layout.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_ihdr(context.get(), &header) != 0
        || spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) != 0
        || !EncodeRows(context.get(), strip.data() + layout.rowsOffset, layout))
        return false;
    std::size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    if (buffer == nullptr)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    file.assign(bytes, bytes + length);
    std::free(buffer);
    return true;
}

} // namespace conversion
