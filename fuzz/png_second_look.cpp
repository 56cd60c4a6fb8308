/*
 * Decodes a PNG strip a second time with libspng into 8-bit RGBA and compares it pixel by pixel
 * with the strip reader's picture. ReadersPixel turns either picture form into RGBA with y counted
 * from the top, so the two line up row for row; the comparison stops at the first header, size or
 * pixel difference and returns it as text.
 */
#include "fuzz/png_second_look.h"

#include <spng.h>

#include <memory>
#include <vector>

namespace {

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

struct Rgba {
    std::uint8_t red, green, blue, alpha;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

std::string Describe(const Rgba& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," + std::to_string(c.alpha);
}

// The reader's pixel x, y (y from the top).
Rgba ReadersPixel(const conversion::StripPicture& picture, std::uint64_t x, std::uint64_t y)
{
    // The picture stores its bottom row first: with height 4, y 0 from the top is row 3.
    const unsigned char* row = picture.Row(picture.height - 1 - y);
    if (picture.indexed) {
        // at() throws for an index beyond the table rather than reading past it.
        const conversion::Rgb& c = picture.table.at(row[x]);
        return { c.red, c.green, c.blue, 255 };
    }
    const unsigned char* p = row + 4 * x;
    // The picture keeps blue, green, red, alpha; they are reordered to match libspng's output.
    return { p[2], p[1], p[0], p[3] };
}

} // namespace

std::string CompareWithLibspng(std::span<const std::uint8_t> file, const conversion::StripPicture& picture)
{
    std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
    if (!context)
        return "libspng has no context";
    // Critical chunks with a bad CRC stop decoding; ancillary ones with a bad CRC are dropped.
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_png_buffer(context.get(), file.data(), file.size());
    spng_ihdr header {};
    std::size_t bytes = 0;
    if (int error = spng_get_ihdr(context.get(), &header))
        return std::string("libspng reads no header: ") + spng_strerror(error);
    // Matching sizes here keep the loop below within the buffer libspng sizes from its own header.
    if (header.width != picture.width || header.height != picture.height)
        return "libspng sees " + std::to_string(header.width) + " x " + std::to_string(header.height);
    if (int error = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &bytes))
        return std::string("libspng cannot size it: ") + spng_strerror(error);
    // Cleared, so that a pixel libspng leaves unwritten is a difference and
    // not a read of memory never written.
    std::vector<std::uint8_t> rgba(bytes, 0);
    if (int error = spng_decode_image(context.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return std::string("libspng does not decode it: ") + spng_strerror(error);
    for (std::uint64_t y = 0; y < picture.height; ++y)
        for (std::uint64_t x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = rgba.data() + 4 * (y * picture.width + x);
            Rgba theirs { p[0], p[1], p[2], p[3] };
            Rgba ours = ReadersPixel(picture, x, y);
            // Colour is compared only where either side is opaque: 10,20,30,0 and 0,0,0,0 match,
            // while any alpha difference alone is reported.
            bool opaque = ours.alpha == 255 || theirs.alpha == 255;
            if (ours.alpha != theirs.alpha || (opaque && !(ours == theirs)))
                return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": the reader gives " + Describe(ours) + ", libspng "
                    + Describe(theirs);
        }
    return {};
}
