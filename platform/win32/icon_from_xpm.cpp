/*
 * Makes a Windows icon of a requested size from an icon resource's XPM images. IconFromXpm asks
 * PlaceIcon for an image index and a whole enlargement factor. ReadPixels parses that image into
 * top-down colours, Placed scales and centres it on a square canvas, and IconFromPixels builds
 * colour and mask bitmaps for CreateIconIndirect. Any failure gives a null icon.
 */
#include <windows.h>

#include "platform/win32/icon_from_xpm.h"
#include "platform/window/icon_placement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The colour of each character code; -1 for transparent ("None").
using Palette = std::map<std::string, long>;

// Each palette line starts with a code of charsPerPixel characters, and its colour follows the
// first "c " after it. A repeated code keeps the later colour.
bool ReadPalette(const XpmImage& image, int colours, int charsPerPixel, Palette& palette)
{
    for (int i = 0; i < colours; ++i) {
        const char* line = image.xpm[1 + i];
        if (std::strlen(line) < static_cast<std::size_t>(charsPerPixel))
            return false;
        std::string code(line, static_cast<std::size_t>(charsPerPixel));
        const char* colour = std::strstr(line + charsPerPixel, "c ");
        if (!colour)
            return false;
        colour += 2;
        // Only "#" colours are read, as hex, so "#FF8000" gives 0xFF8000. Any other colour word
        // becomes transparent.
        if (*colour == '#')
            palette[code] = std::strtol(colour + 1, nullptr, 16);
        else
            palette[code] = -1;
    }
    return true;
}

// An image's pixels, top-down: 0x00RRGGBB, or -1 where transparent.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<long> colours;
};

bool ReadPixels(const XpmImage& image, Pixels& pixels)
{
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    // The header's four numbers must be positive, and its width and height must match the size the
    // resource declares.
    if (std::sscanf(image.xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 || width <= 0
        || height <= 0 || width != image.width || height != image.height || charsPerPixel <= 0 || colours <= 0)
        return false;
    Palette palette;
    if (!ReadPalette(image, colours, charsPerPixel, palette))
        return false;
    pixels = { width, height, std::vector<long>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1) };
    for (int y = 0; y < height; ++y) {
        // Rows come after the header line and the palette lines, so with 4 colours row 0 is
        // xpm[5]. A code that is not in the palette leaves its pixel transparent.
        const char* row = image.xpm[1 + colours + y];
        if (std::strlen(row) < static_cast<std::size_t>(width * charsPerPixel))
            return false;
        for (int x = 0; x < width; ++x) {
            auto found = palette.find(std::string(row + x * charsPerPixel, static_cast<std::size_t>(charsPerPixel)));
            if (found != palette.end())
                pixels.colours[static_cast<std::size_t>(y * width + x)] = found->second;
        }
    }
    return true;
}

// `pixels` enlarged `factor` times, each pixel a square of its colour (never
// smoothed), centred on a transparent square of `size` pixels.
Pixels Placed(const Pixels& pixels, int factor, int size)
{
    Pixels placed { size, size, std::vector<long>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), -1) };
    // Example: a 16-pixel image at factor 2 on a 48-pixel canvas starts at (48 - 32) / 2 = 8.
    int left = (size - pixels.width * factor) / 2;
    int top = (size - pixels.height * factor) / 2;
    for (int y = 0; y < pixels.height * factor; ++y) {
        for (int x = 0; x < pixels.width * factor; ++x)
            placed.colours[static_cast<std::size_t>((top + y) * size + left + x)]
                = pixels.colours[static_cast<std::size_t>((y / factor) * pixels.width + x / factor)];
    }
    return placed;
}

// A 32-bit colour bitmap and a mask of 1 for transparent.
HICON IconFromPixels(const Pixels& image)
{
    int width = image.width, height = image.height;
    std::vector<DWORD> pixels(image.colours.size(), 0);
    // The mask is 1 bit a pixel, each row padded to 16 bits as the
    // system's monochrome bitmaps are.
    int maskStride = ((width + 15) / 16) * 2;
    std::vector<BYTE> mask(static_cast<std::size_t>(maskStride) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            long colour = image.colours[static_cast<std::size_t>(y * width + x)];
            // A transparent pixel sets its mask bit, with the leftmost pixel in the high bit, and
            // keeps colour 0. A 20-pixel row fills 4 mask bytes.
            if (colour < 0)
                mask[static_cast<std::size_t>(y * maskStride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
            else
                pixels[static_cast<std::size_t>(y * width + x)] = static_cast<DWORD>(colour);
        }
    }

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, matching the row order of Pixels.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    HBITMAP colour = ::CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    HBITMAP monochrome = ::CreateBitmap(width, height, 1, 1, mask.data());
    HICON icon = nullptr;
    if (colour && monochrome) {
        ICONINFO parts { TRUE, 0, 0, monochrome, colour };
        icon = ::CreateIconIndirect(&parts);
    }
    // The icon holds its own copies, so both bitmaps are deleted whether or not the icon was made.
    if (colour)
        ::DeleteObject(colour);
    if (monochrome)
        ::DeleteObject(monochrome);
    return icon;
}

} // namespace

HICON IconFromXpm(const IconResource& resource, int size)
{
    std::vector<int> widths;
    for (const XpmImage& image : resource.images)
        widths.push_back(image.width);
    IconPlacement placement = PlaceIcon(widths, size);
    if (placement.image < 0)
        return nullptr;
    Pixels pixels;
    if (!ReadPixels(resource.images[static_cast<std::size_t>(placement.image)], pixels))
        return nullptr;
    // Smaller artwork than asked for is given as it is: the system shrinks
    // it.
    int canvas = std::max(size, pixels.width);
    // Example: for size 32 and a 48-pixel image at factor 1, the canvas is 48 pixels and both
    // offsets are 0.
    return IconFromPixels(Placed(pixels, placement.factor, canvas));
}
