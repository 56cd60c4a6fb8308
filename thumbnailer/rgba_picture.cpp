/*
 * Keeps the thumbnail's pixels at four bytes each, top row first, in one zeroed vector, so every
 * pixel starts transparent until Set paints it opaque.
 */
#include "thumbnailer/rgba_picture.h"

namespace thumbnail {

RgbaPicture::RgbaPicture(std::uint32_t width, std::uint32_t height)
    : width(width)
    , height(height)
    , pixels(std::size_t(width) * height * 4, 0)
{
}

void RgbaPicture::Set(std::uint32_t x, std::uint32_t y, const conversion::Rgb& colour)
{
    if (x >= width || y >= height)
        return;
    // Pixel (x, y) starts at byte (y × width + x) × 4; the size_t keeps that product from wrapping
    // at 32 bits.
    unsigned char* pixel = pixels.data() + (std::size_t(y) * width + x) * 4;
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    pixel[3] = 255;
}

const unsigned char* RgbaPicture::At(std::uint32_t x, std::uint32_t y) const
{
    return pixels.data() + (std::size_t(y) * width + x) * 4;
}

} // namespace thumbnail
