#include "convert/icon_rows_from_strip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace conversion {

namespace {

// Calls `visit(i, icon, storedRow, row)` for every row of every icon that
// holds bytes: `row` is icon i's row in memory, `storedRow` the picture's
// row it comes from.
template<typename Visit>
void ForEachIconRow(std::vector<IconImage>& icons, Visit visit)
{
    std::uint64_t storedRow = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        IconImage& icon = icons[i];
        // A row of 0 bytes takes nothing: skip the icon's rows at once.
        if (icon.rowLength > 0) {
            for (std::uint32_t row = 0; row < icon.height; ++row)
                visit(i, icon, storedRow + row, icon.rows + std::uint64_t(row) * icon.rowLength);
        }
        storedRow += icon.height;
    }
}

// Whether each index means the same colour in the picture's table as in
// the icons' one.
std::array<bool, 256> IndicesOfTheSameColour(const std::vector<Rgb>& picture, const std::vector<Rgb>& icons)
{
    std::array<bool, 256> same {};
    for (std::size_t index = 0; index < same.size(); ++index) {
        bool inPicture = index < picture.size();
        bool inIcons = index < icons.size();
        same[index] = inPicture && inIcons ? picture[index] == icons[index] : inPicture == inIcons;
    }
    return same;
}

bool TableKept(const StripPicture& picture, std::vector<IconImage>& icons, const std::vector<Rgb>& iconTable)
{
    if (!picture.indexed)
        return false;
    std::array<bool, 256> same = IndicesOfTheSameColour(picture.table, iconTable);
    // The table came back as it went, as most paint programs keep it.
    if (std::all_of(same.begin(), same.end(), [](bool s) { return s; }))
        return true;
    // Which indices the icons' parts use, found in one plain pass over their
    // bytes; only those need the same colour in both tables.
    std::array<bool, 256> used {};
    ForEachIconRow(icons, [&](std::size_t, const IconImage& icon, std::uint64_t storedRow, unsigned char*) {
        const unsigned char* source = picture.Row(storedRow);
        for (std::uint32_t column = 0; column < icon.rowLength; ++column)
            used[source[column]] = true;
    });
    for (std::size_t index = 0; index < used.size(); ++index) {
        if (used[index] && !same[index])
            return false;
    }
    return true;
}

std::uint64_t CountChanged(const unsigned char* before, const unsigned char* after, std::uint32_t bytes)
{
    // Most rows come back as they went; comparing them whole is cheap.
    if (std::memcmp(before, after, bytes) == 0)
        return 0;
    std::uint64_t changed = 0;
    for (std::uint32_t i = 0; i < bytes; ++i)
        changed += before[i] != after[i];
    return changed;
}

void TakeByIndex(const StripPicture& picture, std::vector<IconImage>& icons, StripReading& reading)
{
    ForEachIconRow(icons, [&](std::size_t i, const IconImage& icon, std::uint64_t storedRow, unsigned char* row) {
        std::uint64_t changed = CountChanged(row, picture.Row(storedRow), icon.rowLength);
        // A row that came back as it went is already in place.
        if (changed > 0)
            std::memcpy(row, picture.Row(storedRow), icon.rowLength);
        reading.changedPixels[i] += changed;
    });
}

// Pixels that have no colour of the icons' table, and the first of them in
// reading order from the picture's top-left corner.
struct Misfits {
    std::uint64_t count = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;

    void Add(std::uint64_t column, std::uint64_t row)
    {
        if (count++ == 0 || row < y || (row == y && column < x)) {
            x = column;
            y = row;
        }
    }
};

class ColourMatcher {
public:
    explicit ColourMatcher(const std::vector<Rgb>& table)
        : m_table(table)
    {
        // A pixel byte reaches the first 256 entries only.
        // Counted down without wrapping below 0, so that the fuzz build's
        // unsigned-overflow check stays quiet.
        for (std::size_t entry = std::min<std::size_t>(table.size(), 256); entry > 0; --entry)
            m_first[Key(table[entry - 1])] = static_cast<unsigned char>(entry - 1);
    }

    // The index for `colour` where the icon had `original`; false when the
    // table lacks the colour.
    bool Match(const Rgb& colour, unsigned char original, unsigned char& index) const
    {
        if (original < m_table.size() && m_table[original] == colour) {
            index = original;
            return true;
        }
        auto found = m_first.find(Key(colour));
        if (found == m_first.end())
            return false;
        index = found->second;
        return true;
    }

private:
    static std::uint32_t Key(const Rgb& c) { return std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue; }

    const std::vector<Rgb>& m_table;
    std::unordered_map<std::uint32_t, unsigned char> m_first;
};

StripRefusal TakeByColour(const StripPicture& picture, std::vector<IconImage>& icons, const std::vector<Rgb>& iconTable,
    StripReading& reading)
{
    ColourMatcher matcher(iconTable);
    Misfits missing, translucent;
    ForEachIconRow(icons, [&](std::size_t i, const IconImage& icon, std::uint64_t storedRow, unsigned char* row) {
        const unsigned char* source = picture.Row(storedRow);
        const std::uint64_t y = picture.height - 1 - storedRow;
        for (std::uint32_t column = 0; column < icon.rowLength; ++column) {
            Rgb colour;
            if (picture.indexed) {
                if (source[column] >= picture.table.size()) {
                    missing.Add(column, y);
                    continue;
                }
                colour = picture.table[source[column]];
            } else {
                const unsigned char* pixel = source + 4 * std::uint64_t(column);
                if (pixel[3] != 255) {
                    translucent.Add(column, y);
                    continue;
                }
                colour = { pixel[2], pixel[1], pixel[0] };
            }
            unsigned char index = 0;
            if (!matcher.Match(colour, row[column], index)) {
                missing.Add(column, y);
                continue;
            }
            if (index != row[column]) {
                ++reading.changedPixels[i];
                row[column] = index;
            }
        }
    });
    if (translucent.count > 0)
        return { StripRefusalCause::NotOpaque, translucent.count, translucent.x, translucent.y, {} };
    if (missing.count > 0)
        return { StripRefusalCause::ColoursMissing, missing.count, missing.x, missing.y, {} };
    return {};
}

} // namespace

StripRefusal TakeIconRows(const StripPicture& picture, std::vector<IconImage>& icons, StripReading& reading)
{
    const IconImage& first = icons.front();
    const std::vector<Rgb> iconTable = ColoursOfTable(first.colorTable, first.paletteBytes);
    reading.changedPixels.assign(icons.size(), 0);
    reading.byColour = !TableKept(picture, icons, iconTable);
    if (!reading.byColour) {
        TakeByIndex(picture, icons, reading);
        return {};
    }
    return TakeByColour(picture, icons, iconTable, reading);
}

} // namespace conversion
