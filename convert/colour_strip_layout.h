// The measurements of a strip of colours: the picture the ordinary strip
// makes of a library, each pixel stored as its blue, green and red (a
// 24-bit BMP, 40-byte header, bottom-up).
#pragma once

#include "convert/strip_layout.h"

#include <cstdint>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct ColourStripLayout {
    std::uint64_t width;      // pixels a row: the ordinary strip's W
    std::uint64_t height;     // rows: the ordinary strip's H
    std::uint64_t rowBytes;   // 3 x width, a multiple of 4 as W is
    std::uint64_t rowsOffset; // 14 + 40: no colour table
    std::uint64_t fileBytes;  // the whole file
};

// The strip of colours of the picture that `ordinary` measures. False when
// its size does not fit the 32-bit fields of a BMP's headers.
bool MeasureColourStrip(const StripLayout& ordinary, ColourStripLayout& layout);

} // namespace conversion
