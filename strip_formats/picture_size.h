// The size a BMP or PNG picture declares in its first header, read without
// decoding the picture: enough for the command line to compare a strip with
// the one its library makes before anything is converted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct PictureSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// The bytes that DeclaredPictureSize needs at most from a file's start.
inline constexpr std::size_t kPictureSizeBytes = 26;

// From the BMP's information header (a negative height, top-down, counts
// by its magnitude) or the PNG's IHDR chunk; none for anything else, or
// for a start too short to hold the size.
std::optional<PictureSize> DeclaredPictureSize(std::span<const unsigned char> start);

} // namespace conversion
