// Reading back a strip of own colours: the 24-bit BMP that the utility
// writes, and that most programs keep when they save colours, is not
// copied again; every other form is read as the command line reads any.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// A StripDecoder for the way back of own colours only: an uncompressed,
// bottom-up 24-bit BMP becomes a picture of three bytes a pixel that
// refers to the rows in `file`, which must outlive it; any other file goes
// to DecodeAnyStrip.
StripRefusal DecodeColourStrip(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);

} // namespace conversion
