// Composes small BMP files of every common form for tests and fuzz seeds:
// one 5 x 3 picture stored with the header, bit count, compression and
// row order asked for.
#pragma once

#include <cstdint>
#include <vector>

namespace bmp_builder {

using Bytes = std::vector<std::uint8_t>;

// The picture: indices (x + 3y) % 16 with y from the top (fewer bits keep
// the low ones); each index has its own colour.
inline constexpr std::uint32_t kWidth = 5;
inline constexpr std::uint32_t kHeight = 3;

struct Colour {
    std::uint8_t red, green, blue;
};

std::uint8_t IndexAt(std::uint32_t x, std::uint32_t y, unsigned bitCount);
Colour ColourOf(std::uint8_t index);

struct BmpSpec {
    std::uint32_t headerBytes = 40; // 12, 40, 52, 56, 108 or 124
    unsigned bitCount = 8;
    std::uint32_t compression = 0;
    bool topDown = false;
    std::uint32_t masks[4] = {};   // bit fields: red, green, blue, alpha
    std::size_t gapBeforeRows = 0; // bfOffBits that far behind the table
    Bytes rleStream {};            // the pixel data of RLE forms
};

// Uncompressed pixels follow the picture: 16-bit ones as 5-6-5, 32-bit
// ones with 0x80 in the alpha byte when there is an alpha mask, else 0x11.
Bytes MakeBmp(const BmpSpec& spec);

void Put16(Bytes& bytes, std::size_t at, std::uint32_t value);
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value);

// RLE8 with its escapes over the picture's size: the bottom row runs and a
// literal, the middle row jumps two pixels, the top row is one run.
Bytes Rle8Stream();
// RLE4: a run of alternating nibbles, a literal of five, one run.
Bytes Rle4Stream();
// The indices these streams give, top row first.
extern const std::uint8_t kRle8Indices[kHeight][kWidth];
extern const std::uint8_t kRle4Indices[kHeight][kWidth];

} // namespace bmp_builder
