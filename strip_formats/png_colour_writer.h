// The strip of own colours as an RGB PNG picture, through libspng on Linux
// and the Windows Imaging Component on Windows.
#pragma once

#include "convert/colour_strip_layout.h"

#include <span>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Writes the 24-bit BMP strip `strip` (measured by `layout`) as an 8-bit
// RGB PNG of the same picture; false when libspng cannot.
bool EncodeColourPng(std::span<const unsigned char> strip, const ColourStripLayout& layout, std::vector<unsigned char>& file);

} // namespace conversion
