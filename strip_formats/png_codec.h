// The strip as a PNG picture: read in every colour type, bit depth and
// interlace; written as an 8-bit palette picture. Through libspng on Linux
// (png_codec.cpp), through the Windows Imaging Component on Windows
// (png_codec_wic.cpp).
#pragma once

#include "convert/conversion_options.h"
#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

inline constexpr unsigned char kPngSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };

// A palette picture without transparent entries reads as indices and its
// table; every other one as colours. A picture smaller than `needed`, or
// far larger, is refused before its pixels are inflated.
StripRefusal DecodePng(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);

// Writes the BMP strip `strip` (measured by `layout`) as an 8-bit palette
// PNG of the same picture, with the strip's colour table as its palette;
// TableUnfit when the table is empty or larger than 256 entries, or a
// pixel's index lies beyond it; NoColumns for a strip of width 0, which no
// PNG holds; EncoderFailed when libspng fails.
EncodeFailure EncodePng(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file);

} // namespace conversion
