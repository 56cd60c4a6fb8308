// The choices the command line makes beyond the dialog's: the strip read
// back in any form a paint program saves, the strip written as a PNG
// picture. The dialog leaves both unset and keeps the one BMP form.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Reads a whole strip file into `picture`; a picture far larger than the
// strip `needed` is refused before anything is allocated for it. The
// picture may refer to rows in `file`: its bytes must outlive the picture.
using StripDecoder = StripRefusal (*)(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);
// Writes the strip composed as the BMP `strip` (its layout `layout`) in
// another form; false when it cannot.
using StripEncoder = bool (*)(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file);

} // namespace conversion

struct ConversionOptions {
    // Unset: the strip is read as the dialog reads it.
    conversion::StripDecoder decodeStrip = nullptr;
    // Unset: the strip is written as the BMP.
    conversion::StripEncoder encodeStrip = nullptr;
};
