/*
 * Decodes a PNG held in memory with libspng into an RgbaPicture of 8-bit RGBA, and gives nothing
 * when any libspng step fails.
 */
#include "thumbnailer/tests/decoded_png.h"

#include <spng.h>

#include <memory>

namespace thumbnail {

std::optional<RgbaPicture> DecodePng(std::span<const unsigned char> file)
{
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header {};
    std::size_t bytes = 0;
    if (!decoder || spng_set_png_buffer(decoder.get(), file.data(), file.size()) != 0
        || spng_get_ihdr(decoder.get(), &header) != 0 || spng_decoded_image_size(decoder.get(), SPNG_FMT_RGBA8, &bytes) != 0)
        return std::nullopt;
    RgbaPicture picture(header.width, header.height);
    // A decoded size other than width × height × 4 would not match the picture's buffer, so the
    // PNG is refused before decoding into it.
    if (bytes != picture.pixels.size()
        || spng_decode_image(decoder.get(), picture.pixels.data(), bytes, SPNG_FMT_RGBA8, 0) != 0)
        return std::nullopt;
    return picture;
}

} // namespace thumbnail
