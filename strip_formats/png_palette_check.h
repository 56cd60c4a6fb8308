#pragma once
// What every palette PNG writer checks first: whether the strip's colour
// table can be the picture's palette. Shared by the libspng writer (Linux)
// and the one over the system's codec (Windows).

#include "convert/conversion_options.h"
#include "convert/strip_layout.h"

#include <cstdint>
#include <span>

namespace conversion {

// The parts of a strip that can be a palette picture.
struct PaletteStrip {
    std::uint64_t entries = 0;
    // Blue, green, red, unused: `entries` of them.
    const unsigned char* table = nullptr;
    // Bottom row first, a byte a pixel, as the strip stores them.
    const unsigned char* rows = nullptr;
};

// NoColumns for a strip of width 0, which no PNG holds; TableUnfit when
// the table is empty or larger than 256 entries, or a pixel's index lies
// beyond it; else None, with the strip's table and rows in `checked`.
EncodeFailure CheckPaletteStrip(std::span<const unsigned char> strip, const StripLayout& layout, PaletteStrip& checked);

} // namespace conversion
