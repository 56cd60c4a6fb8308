// Drawing into a thumbnail's cells: an icon in the colours of its own
// colour table, and the mark that says the library has more icons than
// the picture shows.
#pragma once

#include "convert/icon_image.h"
#include "thumbnailer/rgba_picture.h"
#include "thumbnailer/thumbnail_layout.h"

#include <cstddef>

namespace thumbnail {

// Draws `icon` centred in cell `cell`, each picture pixel taking the icon
// pixel it covers (no blending: icons are drawn pixel by pixel). An index
// beyond the icon's table shows in the strip's colour for such pixels.
void DrawIcon(RgbaPicture& picture, const ThumbnailLayout& layout, std::size_t cell, const conversion::IconImage& icon);

// Three grey dots across the middle of cell `cell`: more icons follow.
void DrawMoreMark(RgbaPicture& picture, const ThumbnailLayout& layout, std::size_t cell);

} // namespace thumbnail
