/*
 * Reads the width and height a BMP or PNG declares near its start, without decoding anything.
 * DeclaredPictureSize picks the form by its signature and hands the bytes to BmpSize or PngSize,
 * which check the span's length and then read fixed offsets.
 */
#include "strip_formats/picture_size.h"

#include "strip_formats/png_codec.h"

#include <algorithm>
#include <cstdlib>

namespace conversion {

namespace {

// Little-endian, so the last byte is highest: bytes 0x34, 0x12 with count 2 give 0x1234. It does
// no bounds check; callers check the span's length first.
std::uint32_t Le(std::span<const unsigned char> bytes, std::size_t offset, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i)
        value = value << 8 | bytes[offset + i - 1];
    return value;
}

std::uint32_t Be32(std::span<const unsigned char> bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | bytes[offset + i];
    return value;
}

// Widened to 64 bits before negating, so 0x80000000 gives 2^31 without overflow; 0xFFFFFF00 gives
// 256.
std::uint64_t Magnitude(std::uint32_t stored)
{
    const auto value = static_cast<std::int64_t>(static_cast<std::int32_t>(stored));
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// The information header follows the 14-byte file header; its first field
// is its own size. The old 12-byte form has 16-bit sizes.
std::optional<PictureSize> BmpSize(std::span<const unsigned char> start)
{
    constexpr std::size_t kInfo = 14;
    if (start.size() < kInfo + 4)
        return std::nullopt;
    if (Le(start, kInfo, 4) == 12) {
        if (start.size() < kInfo + 12)
            return std::nullopt;
        return PictureSize { Le(start, kInfo + 4, 2), Le(start, kInfo + 6, 2) };
    }
    // Every header size other than 12 is read as the 40-byte form: signed 32-bit width at byte 18,
    // height at byte 22.
    if (start.size() < kInfo + 12)
        return std::nullopt;
    return PictureSize { Magnitude(Le(start, kInfo + 4, 4)), Magnitude(Le(start, kInfo + 8, 4)) };
}

// The signature, then the IHDR chunk's length and type, then its width and
// height.
std::optional<PictureSize> PngSize(std::span<const unsigned char> start)
{
    // Byte 16, after the 8-byte signature and the chunk's length and type; the height ends at byte
    // 24.
    constexpr std::size_t kWidth = sizeof(kPngSignature) + 8;
    if (start.size() < kWidth + 8 || !std::equal(start.begin() + 12, start.begin() + 16, "IHDR"))
        return std::nullopt;
    return PictureSize { Be32(start, kWidth), Be32(start, kWidth + 4) };
}

} // namespace

std::optional<PictureSize> DeclaredPictureSize(std::span<const unsigned char> start)
{
    if (start.size() >= 2 && start[0] == 'B' && start[1] == 'M')
        return BmpSize(start);
    if (start.size() >= sizeof(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), start.begin()))
        return PngSize(start);
    return std::nullopt;
}

} // namespace conversion
