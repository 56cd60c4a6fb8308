/*
 * Reads an icon's own colour table: each pixel byte's colour, how many pixels use a byte beyond
 * the table, and a lookup from colour to the lowest index holding it, built once by
 * FirstIndexOfColour and searched by Find.
 */
#include "convert/own_colour_table.h"

#include <algorithm>
#include <numeric>

namespace conversion {

namespace {

// Packs red, green and blue into one number so colours sort and compare as integers.
std::uint32_t Key(const Rgb& c) { return std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue; }

} // namespace

std::uint32_t PixelWidth(const IconImage& icon)
{
    // DescribeIconImage took only icons of a width of 0 or more.
    return static_cast<std::uint32_t>(std::int32_t(icon.infoHeader->biWidth));
}

OwnColours OwnColoursOf(const IconImage& icon)
{
    OwnColours colours {};
    // Four bytes per entry, capped at 256 since a pixel byte reaches no further; a 1000-byte table
    // gives 250 entries.
    colours.entries = std::min<std::uint32_t>(icon.paletteBytes / 4, 256);
    colours.ofIndex.fill(kColourOfIndexBeyondTable);
    const std::vector<Rgb> table = ColoursOfTable(icon.colorTable, std::uint64_t(colours.entries) * 4);
    std::copy(table.begin(), table.end(), colours.ofIndex.begin());
    return colours;
}

std::uint64_t PixelsBeyondTable(const IconImage& icon)
{
    const std::uint32_t entries = icon.paletteBytes / 4;
    // A table of 256 entries or more gives every byte a colour.
    if (entries >= 256)
        return 0;
    const std::uint32_t width = PixelWidth(icon);
    std::uint64_t pixels = 0;
    for (std::uint32_t row = 0; row < icon.height; ++row) {
        const unsigned char* bytes = icon.rows + std::uint64_t(row) * icon.rowLength;
        // Only the biWidth pixels are counted, not the padding up to rowLength: a byte of 200
        // against a 16-entry table counts, a padding byte never does.
        for (std::uint32_t x = 0; x < width; ++x)
            pixels += bytes[x] >= entries;
    }
    return pixels;
}

IndicesBeyondTables FindIndicesBeyondTables(const std::vector<IconImage>& icons)
{
    IndicesBeyondTables found;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        std::uint64_t pixels = PixelsBeyondTable(icons[i]);
        // firstIcon is the 0-based index of the first icon with any such pixel.
        if (found.pixels == 0 && pixels > 0)
            found.firstIcon = i;
        found.pixels += pixels;
    }
    return found;
}

FirstIndexOfColour::FirstIndexOfColour(const OwnColours& colours)
{
    std::array<unsigned char, 256> order {};
    std::iota(order.begin(), order.begin() + colours.entries, 0);
    // Stable: of equal colours the lowest index comes first, and stays.
    std::stable_sort(order.begin(), order.begin() + colours.entries,
        [&](unsigned char a, unsigned char b) { return Key(colours.ofIndex[a]) < Key(colours.ofIndex[b]); });
    for (std::uint32_t i = 0; i < colours.entries; ++i) {
        std::uint32_t key = Key(colours.ofIndex[order[i]]);
        // Sorting puts equal colours side by side; only the first of each run, its lowest index,
        // is kept, so m_keys stays strictly ascending for lower_bound.
        if (m_count > 0 && m_keys[m_count - 1] == key)
            continue;
        m_keys[m_count] = key;
        m_indices[m_count] = order[i];
        ++m_count;
    }
}

std::optional<unsigned char> FirstIndexOfColour::Find(const Rgb& colour) const
{
    const std::uint32_t key = Key(colour);
    auto end = m_keys.begin() + static_cast<std::ptrdiff_t>(m_count);
    auto at = std::lower_bound(m_keys.begin(), end, key);
    if (at == end || *at != key)
        return std::nullopt;
    return m_indices[static_cast<std::size_t>(at - m_keys.begin())];
}

} // namespace conversion
