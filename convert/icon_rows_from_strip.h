// What each icon takes from a strip picture read back: its rows by index
// while the picture's colour table still matches the icons' one, else by
// colour, and nothing when a colour is not in the icons' table.
#pragma once

#include "convert/icon_image.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct StripReading {
    // False: the indices were taken byte for byte.
    bool byColour = false;
    // For each icon, how many of its bytes the strip changes.
    std::vector<std::uint64_t> changedPixels;
};

// Decides how `picture` is read and puts each icon's part of it into the
// icon's rows in memory. Icon 0 takes the picture's lowest rows, each later
// icon the rows above, as many as its height; from each row an icon takes
// its row length. The picture must be at least that large.
//
// By index when the picture is indexed and every index used in the icons'
// parts has the same red, green and blue in the picture's table as in the
// first icon's (an index beyond both tables counts as the same). Otherwise
// by colour: an unchanged colour keeps the icon's own index, another takes
// the first index of the first icon's table with that colour. A colour the
// table lacks, or a pixel that has none, refuses the picture; the icons'
// rows may then hold some of it, so they must not be written anywhere.
StripRefusal TakeIconRows(const StripPicture& picture, std::vector<IconImage>& icons, StripReading& reading);

} // namespace conversion
