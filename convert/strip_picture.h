// A strip bitmap as read back: its size and either palette indices with
// their colour table or colours. Reading a strip ends here; what the icons
// take from the picture is decided afterwards.
#pragma once

#include "platform/core/memory.h"

#include <cstdint>
#include <string>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Reads the red, green and blue of each 4-byte entry (blue, green, red,
// unused) of a BMP colour table.
std::vector<Rgb> ColoursOfTable(const unsigned char* table, std::uint64_t bytes);

struct StripPicture {
    // Pixels a row and rows. Row 0 is the bottom of the picture, as the
    // strip stores it: icon 0 takes the rows from there.
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    // Indexed: one byte a pixel, an index into `table`. Otherwise four
    // bytes a pixel: blue, green, red, alpha (255 is opaque).
    bool indexed = true;
    // Colours only: 3 for a picture that refers to a 24-bit BMP's rows
    // where the file holds them (blue, green, red, all opaque), which only
    // the way back of own colours reads (DecodeColourStrip, TakeOwnColours).
    unsigned colourBytes = 4;
    std::vector<Rgb> table;
    // Bytes from one row to the next, and where row 0 begins: in `pixels`,
    // which the picture owns, or, for a file that stores its rows as the
    // picture keeps them, in the file's own bytes, so that a strip as large
    // as its library is not held twice. Those bytes must outlive the picture.
    std::uint64_t stride = 0;
    const unsigned char* rows = nullptr;
    HeapBlock pixels;
    // The form the picture was stored in, for the user: "BMP, 40-byte
    // header, 8 bits per pixel" and the like.
    std::string form;

    const unsigned char* Row(std::uint64_t row) const { return rows + row * stride; }
};

} // namespace conversion
