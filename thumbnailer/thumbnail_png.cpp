/*
 * Turns an RgbaPicture into PNG bytes: a libspng encoder is made for its size as 8-bit RGBA, the
 * pixels are encoded, and the result is handed to `file`.
 */
#include "thumbnailer/thumbnail_png.h"

#include "strip_formats/spng_context.h"

namespace thumbnail {

bool EncodeThumbnailPng(const RgbaPicture& picture, std::vector<unsigned char>& file)
{
    // An empty picture is refused before any encoder is made.
    if (picture.width == 0 || picture.height == 0)
        return false;
    conversion::SpngContext encoder = conversion::NewPngEncoder(picture.width, picture.height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
    return encoder
        && spng_encode_image(encoder.get(), picture.pixels.data(), picture.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0
        && conversion::TakeEncodedPng(encoder.get(), file);
}

} // namespace thumbnail
