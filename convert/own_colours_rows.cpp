#include "convert/own_colours_rows.h"

#include "convert/own_colour_table.h"

#include <array>
#include <memory>

namespace conversion {

namespace {

// Pixels that cannot be taken, and the first of them in reading order from
// the picture's top-left corner, with its icon.
struct Misfits {
    std::uint64_t count = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::size_t icon = 0;

    void Add(std::uint64_t column, std::uint64_t row, std::size_t i)
    {
        if (count++ == 0 || row < y || (row == y && column < x)) {
            x = column;
            y = row;
            icon = i;
        }
    }
};

// The colour of the picture's pixel, or nothing when it has none: an index
// beyond the picture's table, or less than full opacity (`opaque` false).
bool ColourAt(const StripPicture& picture, const unsigned char* row, std::uint32_t x, Rgb& colour, bool& opaque)
{
    opaque = true;
    if (picture.indexed) {
        if (row[x] >= picture.table.size())
            return false;
        colour = picture.table[row[x]];
        return true;
    }
    const unsigned char* pixel = row + std::uint64_t(picture.colourBytes) * x;
    if (picture.colourBytes == 4 && pixel[3] != 255) {
        opaque = false;
        return false;
    }
    colour = { pixel[2], pixel[1], pixel[0] };
    return true;
}

// A pixel of colours as one number: its bytes read little-endian (blue,
// green, red, and alpha when there is one).
std::uint32_t StoredPixel(const unsigned char* row, std::uint32_t x, unsigned colourBytes)
{
    const unsigned char* p = row + std::uint64_t(colourBytes) * x;
    std::uint32_t value = p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    return colourBytes == 4 ? value | std::uint32_t(p[3]) << 24 : value;
}

// Each index's own colour as the picture stores an opaque pixel of it, so
// that an unchanged pixel, by far the most common, costs one comparison.
std::array<std::uint32_t, 256> StoredOwnColours(const OwnColours& colours, unsigned colourBytes)
{
    std::array<std::uint32_t, 256> stored {};
    const std::uint32_t alpha = colourBytes == 4 ? 0xFF000000u : 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const Rgb& c = colours.ofIndex[i];
        stored[i] = c.blue | std::uint32_t(c.green) << 8 | std::uint32_t(c.red) << 16 | alpha;
    }
    return stored;
}

// Takes icon i's pixels, the picture's rows from `firstRow` up.
void TakeIcon(const StripPicture& picture, IconImage& icon, std::size_t i, std::uint64_t firstRow, Misfits& missing,
    Misfits& translucent, std::uint64_t& changed)
{
    const OwnColours colours = OwnColoursOf(icon);
    const std::array<std::uint32_t, 256> stored = StoredOwnColours(colours, picture.colourBytes);
    // Made on the first changed colour: most icons come back unchanged.
    std::unique_ptr<FirstIndexOfColour> firstIndex;
    const std::uint32_t width = PixelWidth(icon);
    if (width == 0)
        return; // rows of no pixels, passed over at once
    for (std::uint32_t row = 0; row < icon.height; ++row) {
        const std::uint64_t storedRow = firstRow + row;
        const unsigned char* source = picture.Row(storedRow);
        unsigned char* pixels = icon.rows + std::uint64_t(row) * icon.rowLength;
        const std::uint64_t y = picture.height - 1 - storedRow;
        for (std::uint32_t x = 0; x < width; ++x) {
            if (!picture.indexed && StoredPixel(source, x, picture.colourBytes) == stored[pixels[x]])
                continue;
            Rgb colour;
            bool opaque = true;
            if (!ColourAt(picture, source, x, colour, opaque)) {
                (opaque ? missing : translucent).Add(x, y, i);
                continue;
            }
            if (colours.ofIndex[pixels[x]] == colour)
                continue;
            if (!firstIndex)
                firstIndex = std::make_unique<FirstIndexOfColour>(colours);
            std::optional<unsigned char> index = firstIndex->Find(colour);
            if (!index) {
                missing.Add(x, y, i);
                continue;
            }
            ++changed;
            pixels[x] = *index;
        }
    }
}

} // namespace

StripRefusal TakeOwnColours(const StripPicture& picture, std::vector<IconImage>& icons, StripReading& reading)
{
    reading.byColour = true;
    reading.changedPixels.assign(icons.size(), 0);
    Misfits missing, translucent;
    std::uint64_t firstRow = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        TakeIcon(picture, icons[i], i, firstRow, missing, translucent, reading.changedPixels[i]);
        firstRow += icons[i].height;
    }
    if (translucent.count > 0)
        return { StripRefusalCause::NotOpaque, translucent.count, translucent.x, translucent.y, {} };
    if (missing.count > 0) {
        StripRefusal refusal { StripRefusalCause::ColoursMissingFromIcon, missing.count, missing.x, missing.y, {} };
        refusal.icon = missing.icon + 1;
        return refusal;
    }
    return {};
}

} // namespace conversion
