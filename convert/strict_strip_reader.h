// Reading a strip bitmap in the one form the utility writes, as the dialog
// does: the 40-byte information header, 8 bits per pixel, uncompressed,
// bottom-up, the rows right behind the colour table.
#pragma once

#include "convert/strip_layout.h"
#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"
#include "platform/core/file.h"

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Reads `strip` from its current position (its start) into `picture`: its
// width is the strip's row length, its pixels are the stored rows byte for
// byte, its table the strip's colour table. A strip smaller than `needed` is
// refused before its rows are read.
StripRefusal ReadStripStrictly(CFile& strip, const StripLayout& needed, StripPicture& picture);

} // namespace conversion
