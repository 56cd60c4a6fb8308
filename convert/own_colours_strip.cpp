#include "convert/own_colours_strip.h"

#include "convert/own_colour_table.h"

#include <cstring>

namespace conversion {

namespace {

void ComposeHeaders(const ColourStripLayout& layout, unsigned char* strip)
{
    BITMAPFILEHEADER fileHeader {};
    fileHeader.bfType = kBitmapType;
    fileHeader.bfSize = static_cast<std::uint32_t>(layout.fileBytes);
    fileHeader.bfOffBits = static_cast<std::uint32_t>(layout.rowsOffset);
    BITMAPINFOHEADER infoHeader {};
    infoHeader.biSize = sizeof(BITMAPINFOHEADER);
    infoHeader.biWidth = static_cast<std::int32_t>(layout.width);
    infoHeader.biHeight = static_cast<std::int32_t>(layout.height);
    infoHeader.biPlanes = 1;
    infoHeader.biBitCount = 24;
    infoHeader.biCompression = BI_RGB;
    infoHeader.biSizeImage = static_cast<std::uint32_t>(layout.rowBytes * layout.height);
    // No resolution (0 is "not given"): an icon's may be any number, which
    // readers of the strip refuse, and none goes back into the library.
    std::memcpy(strip, &fileHeader, sizeof(fileHeader));
    std::memcpy(strip + sizeof(fileHeader), &infoHeader, sizeof(infoHeader));
}

// One icon's rows, its pixels in its own colours and black after them.
unsigned char* ComposeIconRows(const IconImage& icon, const ColourStripLayout& layout, unsigned char* destination)
{
    if (layout.rowBytes == 0)
        return destination; // a strip of no columns: its rows hold no bytes
    const OwnColours colours = OwnColoursOf(icon);
    // Blue, green, red of every index as the rows store them, and a fourth
    // byte that the next pixel or the black after the last one overwrites.
    unsigned char stored[256][4] = {};
    for (std::size_t i = 0; i < 256; ++i) {
        stored[i][0] = colours.ofIndex[i].blue;
        stored[i][1] = colours.ofIndex[i].green;
        stored[i][2] = colours.ofIndex[i].red;
    }
    const std::uint32_t width = PixelWidth(icon);
    const std::size_t black = static_cast<std::size_t>(layout.rowBytes - 3 * std::uint64_t(width));
    for (std::uint32_t row = 0; row < icon.height; ++row) {
        const unsigned char* pixels = icon.rows + std::uint64_t(row) * icon.rowLength;
        unsigned char* out = destination;
        // Four bytes a pixel but the last, which ends the strip's last row
        // when its icon is the widest.
        for (std::uint32_t x = 0; x + 1 < width; ++x, out += 3)
            std::memcpy(out, stored[pixels[x]], 4);
        if (width > 0) {
            std::memcpy(out, stored[pixels[width - 1]], 3);
            out += 3;
        }
        std::memset(out, 0, black);
        destination += layout.rowBytes;
    }
    return destination;
}

} // namespace

void ComposeOwnColoursStrip(const std::vector<IconImage>& icons, const ColourStripLayout& layout, unsigned char* strip)
{
    ComposeHeaders(layout, strip);
    unsigned char* destination = strip + layout.rowsOffset;
    for (const IconImage& icon : icons)
        destination = ComposeIconRows(icon, layout, destination);
}

} // namespace conversion
