// Reading a strip in whatever form a paint program saved it: a BMP of any
// common form or a PNG picture. The command line reads strips so.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// A StripDecoder: tells the forms apart by their signatures. `file` must
// outlive `picture`, which may refer to its rows.
StripRefusal DecodeAnyStrip(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);

} // namespace conversion
