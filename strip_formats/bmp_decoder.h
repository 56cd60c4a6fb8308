// Reading a BMP picture of any common form: the 12-byte core header and
// the 40, 52, 56, 108 and 124-byte ones; 1 to 32 bits per pixel;
// uncompressed, RLE4, RLE8 and bit fields; bottom-up and top-down.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Decodes the BMP `file` into `picture`: indices with the table for up to
// 8 bits per pixel, else colours. A picture smaller than `needed`, or far
// larger, is refused before anything is allocated for it. The picture of
// an uncompressed bottom-up file of 8 bits a pixel refers to the rows in
// `file`, which must then outlive it.
StripRefusal DecodeBmp(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);

} // namespace conversion
