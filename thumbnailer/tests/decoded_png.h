// A PNG decoded by libspng into 8-bit RGBA, top row first, for the tests to
// look at what the thumbnailer drew.
#pragma once

#include "thumbnailer/rgba_picture.h"

#include <optional>
#include <span>

namespace thumbnail {

std::optional<RgbaPicture> DecodePng(std::span<const unsigned char> file);

} // namespace thumbnail
