// Where the parts of a BMP file of any common form lie, read from its
// headers and checked against the file before any pixel is touched.
#pragma once

#include "convert/strip_refusal.h"

#include <cstdint>
#include <span>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

inline constexpr std::uint32_t BI_RLE8 = 1;
inline constexpr std::uint32_t BI_RLE4 = 2;
inline constexpr std::uint32_t BI_BITFIELDS = 3;
inline constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

struct BmpLayout {
    std::uint32_t headerBytes = 0; // 12, 40, 52, 56, 108 or 124
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    bool topDown = false;
    unsigned bitCount = 0;
    std::uint32_t compression = 0;
    // Red, green, blue and alpha of a 16- or 32-bit pixel; alpha 0: none.
    std::uint32_t masks[4] = {};
    // Indexed forms: the colour table's place, its entries (at most 2 to
    // the bit count) and their size (3 in the core form, else 4).
    std::uint64_t tableOffset = 0;
    std::uint64_t tableEntries = 0;
    unsigned entryBytes = 4;
    // bfOffBits: where the pixel data begins, and how many bytes follow.
    std::uint64_t rowsOffset = 0;
    std::uint64_t dataBytes = 0;

    bool Indexed() const { return bitCount <= 8; }
    bool RunLength() const { return compression == BI_RLE8 || compression == BI_RLE4; }
};

// Reads and checks the headers of the BMP `file` (which begins "BM").
StripRefusal ReadBmpLayout(std::span<const unsigned char> file, BmpLayout& layout);

} // namespace conversion
