// A picture of red, green, blue and alpha bytes, top row first, as a PNG
// stores it; it starts transparent.
#pragma once

#include "convert/strip_picture.h"

#include <cstdint>
#include <vector>

namespace thumbnail {

struct RgbaPicture {
    RgbaPicture(std::uint32_t width, std::uint32_t height);

    // Sets the pixel opaque in `colour`; a pixel outside the picture is
    // left alone.
    void Set(std::uint32_t x, std::uint32_t y, const conversion::Rgb& colour);
    // The pixel's four bytes.
    const unsigned char* At(std::uint32_t x, std::uint32_t y) const;

    std::uint32_t width;
    std::uint32_t height;
    std::vector<unsigned char> pixels;
};

} // namespace thumbnail
