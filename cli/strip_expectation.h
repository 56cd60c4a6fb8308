// The strip a library makes, as the command line needs it to explain a
// strip read back: its size, each icon's place in it, whether the icons'
// colour tables differ; and the size a strip file declares.
#pragma once

#include "strip_formats/picture_size.h"
#include "convert/icon_image.h"
#include "platform/core/cstring.h"

#include <cstdint>
#include <optional>
#include <vector>

struct IconPlace {
    std::uint64_t width = 0;  // pixels
    std::uint64_t height = 0; // rows
};

struct StripExpectation {
    // Icon 0 takes the strip's lowest rows, each later icon the rows above.
    std::vector<IconPlace> icons;
    std::uint64_t width = 0; // the widest icon's row length
    std::uint64_t height = 0;
    bool tablesDiffer = false;
};

// Reads the library `name` without a word; none when it cannot be read or
// converted (the conversion then says why).
std::optional<StripExpectation> ExpectStrip(const CString& name);
// The same of icons already read.
std::optional<StripExpectation> ExpectStripOf(const std::vector<conversion::IconImage>& images);

// The size that the picture file `name` declares; none for a file that is
// neither a BMP nor a PNG, or cannot be read.
std::optional<conversion::PictureSize> DeclaredSizeOf(const CString& name);

// A pixel of the strip picture, given from its top-left corner, as the
// icon it belongs to (counted from 1) and its place within that icon.
struct PixelInIcon {
    std::uint64_t icon = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
};
std::optional<PixelInIcon> LocatePixel(const StripExpectation& strip, std::uint64_t pictureHeight, std::uint64_t x, std::uint64_t y);
