#pragma once
// What every palette PNG writer checks first: whether the strip's colour
// table can be the picture's palette. Shared by the libspng writer (Linux)
// and the one over the system's codec (Windows).

#include "convert/conversion_options.h"
#include "convert/strip_layout.h"

#include <cstdint>
#include <span>

namespace conversion {

// NoColumns for a strip of width 0, which no PNG holds; TableUnfit when
// the table is empty or larger than 256 entries, or a pixel's index lies
// beyond it; else None, with the table's entry count in `entries`.
EncodeFailure CheckPaletteStrip(std::span<const unsigned char> strip, const StripLayout& layout, std::uint64_t& entries);

} // namespace conversion
