// A thumbnail picture as a PNG file in memory, through libspng.
#pragma once

#include "thumbnailer/rgba_picture.h"

#include <vector>

namespace thumbnail {

// Encodes `picture` as an 8-bit RGBA PNG into `file`; false when libspng
// cannot.
bool EncodeThumbnailPng(const RgbaPicture& picture, std::vector<unsigned char>& file);

} // namespace thumbnail
