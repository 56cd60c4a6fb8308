// A second decoding of a PNG strip by libspng itself, into 8-bit red,
// green, blue and alpha, against the strip reader's picture of it.
#pragma once

#include "convert/strip_picture.h"

#include <cstdint>
#include <span>
#include <string>

// "" when libspng decodes `file` to the same colour as `picture` at every
// pixel that is fully opaque in either, and to the same alpha everywhere;
// otherwise where and how they differ. A file libspng cannot decode is a
// difference too: the reader must not have read it.
std::string CompareWithLibspng(std::span<const std::uint8_t> file, const conversion::StripPicture& picture);
