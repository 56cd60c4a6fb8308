// Palette indices as BMP and PNG pictures store them, and the check that
// every index of a picture has a colour.
#pragma once

#include "convert/strip_picture.h"
#include "convert/strip_refusal.h"

#include <cstdint>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Unpacks `count` indices of `bits` bits each (1, 2, 4 or 8), packed from
// the high bits of each byte of `packed`, into every `step`th byte of
// `out`: step 1 for a whole row, the pass's column step for a row of an
// interlaced picture.
void UnpackIndices(const unsigned char* packed, unsigned bits, std::uint64_t count, unsigned char* out, std::uint64_t step = 1);

// Refuses an indexed picture with an index beyond its table, which has no
// colour at all: a damaged picture. `tableName` is what the form calls
// its table ("palette", "colour table").
StripRefusal CheckIndicesWithinTable(const StripPicture& picture, const char* tableName);

} // namespace conversion
