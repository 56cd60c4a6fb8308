// An icon's pixels in the colours of its own colour table, as the strip of
// own colours shows them and takes them back.
#pragma once

#include "convert/icon_image.h"
#include "convert/strip_picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// An index beyond an icon's colour table has no colour of its own; the
// strip shows such a pixel in magenta, a colour that stands out in most
// icons, and keeps its index on the way back while the pixel keeps it.
inline constexpr Rgb kColourOfIndexBeyondTable = { 255, 0, 255 };

// The pixels an icon's row holds: its width, without the rounding bytes.
std::uint32_t PixelWidth(const IconImage& icon);

// The colour of every pixel byte in the icon's own table (only its first
// 256 entries can be reached).
struct OwnColours {
    std::array<Rgb, 256> ofIndex;
    // Entries of the table; an index from here on is beyond it.
    std::uint32_t entries;
};
OwnColours OwnColoursOf(const IconImage& icon);

// The icon's pixels whose index lies beyond its table.
std::uint64_t PixelsBeyondTable(const IconImage& icon);

// Pixels of the icons whose index lies beyond their icon's table: how many,
// and the first icon (from 0) that has one.
struct IndicesBeyondTables {
    std::uint64_t pixels = 0;
    std::size_t firstIcon = 0;
};
IndicesBeyondTables FindIndicesBeyondTables(const std::vector<IconImage>& icons);

// The first index of the icon's own table with a colour, in one sorted
// look-up made when a pixel's colour changed.
class FirstIndexOfColour {
public:
    explicit FirstIndexOfColour(const OwnColours& colours);
    std::optional<unsigned char> Find(const Rgb& colour) const;

private:
    // Colour keys (red, green, blue) with their first index, sorted by key.
    std::array<std::uint32_t, 256> m_keys {};
    std::array<unsigned char, 256> m_indices {};
    std::size_t m_count = 0;
};

} // namespace conversion
