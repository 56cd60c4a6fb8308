// The choices the command line makes beyond the dialog's: the strip read
// back in any form a paint program saves, the strip written as a PNG
// picture, each icon shown in its own colours. The dialog leaves all unset
// and keeps the one BMP form of the first icon's colours.
#pragma once

#include "convert/colour_strip_layout.h"
#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <span>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Reads a whole strip file into `picture`; a picture far larger than the
// strip `needed` is refused before anything is allocated for it. The
// picture may refer to rows in `file`: its bytes must outlive the picture.
using StripDecoder = StripRefusal (*)(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture);
// Why a strip could not be written in another form.
enum class EncodeFailure {
    None,
    // The strip's colour table cannot serve the form (too few or too many
    // entries, or a pixel's index beyond it).
    TableUnfit,
    // The form holds no picture of width 0.
    NoColumns,
    // The encoder itself failed.
    EncoderFailed,
};

// Writes the strip composed as the BMP `strip` (its layout `layout`) in
// another form; says why when it cannot.
using StripEncoder = EncodeFailure (*)(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file);
// Writes the strip of colours composed as the 24-bit BMP `strip` (its
// layout `layout`) in another form; false when it cannot.
using ColourStripEncoder = bool (*)(std::span<const unsigned char> strip, const ColourStripLayout& layout,
    std::vector<unsigned char>& file);

} // namespace conversion

struct ConversionOptions {
    // Unset: the strip is read as the dialog reads it.
    conversion::StripDecoder decodeStrip = nullptr;
    // Unset: the strip is written as the BMP.
    conversion::StripEncoder encodeStrip = nullptr;
    // Set: each icon in the colours of its own table. The strip is written
    // as a picture of colours (a 24-bit BMP, or what encodeColourStrip
    // makes of it) and read back by colour against each icon's own table.
    bool ownColours = false;
    // Unset: the strip of own colours is written as the 24-bit BMP.
    conversion::ColourStripEncoder encodeColourStrip = nullptr;
};
