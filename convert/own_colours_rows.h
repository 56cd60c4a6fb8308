// What each icon takes from a strip picture read back in its own colours:
// every pixel by colour against the icon's own table.
#pragma once

#include "convert/icon_image.h"
#include "convert/icon_rows_from_strip.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Puts each icon's part of `picture` into the icon's rows in memory, laid
// out as the ordinary strip lays them out; the picture must be at least
// that large. Only an icon's pixels are taken: its rounding bytes, and
// what lies beyond, stay. A pixel whose colour is its index's own keeps
// its index, even where the table holds that colour twice (an index beyond
// the table: kColourOfIndexBeyondTable); another takes the first index of
// its colour in the icon's table. A colour the icon's table lacks, or a
// pixel that is not opaque, refuses the picture, naming the first such
// pixel and its icon; the icons' rows may then hold some of it, so they
// must not be written anywhere.
StripRefusal TakeOwnColours(const StripPicture& picture, std::vector<IconImage>& icons, StripReading& reading);

} // namespace conversion
