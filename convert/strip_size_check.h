// Whether a picture read back is large enough to give every icon its rows.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// A picture `width` pixels wide (its row length, for a strip read byte for
// byte) and `height` rows high must be at least as wide and as tall as the
// strip `needed` that the library makes. Narrower comes first.
StripRefusal CheckStripSize(std::uint64_t width, std::uint64_t height, const StripLayout& needed);

// For a picture decoded from another form: refuses it also when it is far
// larger than `needed`, before anything is allocated for it, and otherwise
// sizes `picture`, `bytesPerPixel` a pixel, without obtaining its pixels.
StripRefusal AdmitPictureSize(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel, const StripLayout& needed,
    StripPicture& picture);

// AdmitPictureSize, then obtains the picture's pixels, all 0.
StripRefusal AdmitPicture(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel, const StripLayout& needed,
    StripPicture& picture);

} // namespace conversion
