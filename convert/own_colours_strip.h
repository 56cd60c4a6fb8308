// The strip of own colours: every icon's pixels in the colours of the
// icon's own table, as a 24-bit BMP (40-byte header, bottom-up) in the
// ordinary strip's layout: the first icon at the bottom, rows as wide as
// the ordinary strip's, black beyond each icon's width.
#pragma once

#include "convert/colour_strip_layout.h"
#include "convert/icon_image.h"

#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Composes the whole strip file, layout.fileBytes bytes, into `strip`.
void ComposeOwnColoursStrip(const std::vector<IconImage>& icons, const ColourStripLayout& layout, unsigned char* strip);

} // namespace conversion
