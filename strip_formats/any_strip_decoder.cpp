/*
 * Chooses the strip decoder from the file's leading bytes.
 */
#include "strip_formats/any_strip_decoder.h"

#include "strip_formats/bmp_decoder.h"
#include "strip_formats/png_codec.h"

#include <algorithm>

namespace conversion {

StripRefusal DecodeAnyStrip(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    // The length is checked before the signature bytes are read, so a short or empty file falls
    // through to UnknownForm instead of reading past the span.
    if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M')
        return DecodeBmp(file, needed, picture);
    if (file.size() >= sizeof(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), file.begin()))
        return DecodePng(file, needed, picture);
    return Refuse(StripRefusalCause::UnknownForm);
}

} // namespace conversion
