// The measurements of a strip bitmap: of the one a library's icons make (an
// 8-bit BMP whose rows are all icons' rows, icon after icon), and of one
// read back.
#pragma once

#include "convert/icon_image.h"

#include <cstdint>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct StripLayout {
    std::uint64_t width;        // W: the row length in bytes, a multiple of 4
    std::uint64_t height;       // H: the rows stored
    std::uint64_t imageBytes;   // S: W x H at 8 bits per pixel
    std::uint64_t paletteBytes; // P: the colour table
    std::uint64_t rowsOffset;   // 14 + 40 + P
    std::uint64_t fileBytes;    // the whole strip file
};

// The largest strip whose sizes its 32-bit header fields can hold.
inline constexpr std::uint64_t kLargestStripFileBytes = UINT32_MAX;
// A strip pads every icon's rows to the widest icon's, so it may be larger
// than the icons it holds, but only in proportion: this many bytes per byte
// of the icons' bitmaps, plus a fixed allowance. Beyond that, a library of
// a few kilobytes could ask for gigabytes.
inline constexpr std::uint64_t kStripBytesPerIconByte = 16;
inline constexpr std::uint64_t kStripAllowance = std::uint64_t(16) << 20;

// A picture read back may be larger than the strip the icons make, but
// only in proportion: this many pixels per strip pixel, plus a fixed
// allowance. Beyond that it is refused before anything is allocated for
// it, whatever its file declares.
inline constexpr std::uint64_t kPicturePixelsPerStripPixel = 16;
inline constexpr std::uint64_t kPictureAllowancePixels = std::uint64_t(4) << 20;
// A picture file holds at most four bytes a pixel, and some room for its
// headers and tables.
inline constexpr std::uint64_t kPictureFileAllowance = std::uint64_t(16) << 20;

std::uint64_t LargestPicturePixels(const StripLayout& needed);
std::uint64_t LargestPictureFileBytes(const StripLayout& needed);

// The figures of an 8-bit strip `width` pixels wide with `height` rows and
// a colour table of `paletteBytes`.
StripLayout LayoutOf(std::uint64_t width, std::uint64_t height, std::uint64_t paletteBytes);

enum class StripMeasure {
    Fits,
    NoRows, // the icons' heights add up to 0
    TooLarge, // beyond the header fields, or out of proportion to the icons
};

// Measures the strip the icons make, in 64-bit arithmetic: W is the widest
// icon's row length, H the icons' heights added up, whether or not an icon's
// rows hold any bytes. `layout` holds the figures whatever the result.
StripMeasure MeasureStrip(const std::vector<IconImage>& icons, StripLayout& layout);

} // namespace conversion
