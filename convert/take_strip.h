// Reading a strip file and deciding what each icon takes from it, without
// writing anything: the way back and the command line's diff share it.
#pragma once

#include "convert/conversion_options.h"
#include "convert/icon_rows_from_strip.h"
#include "platform/core/file.h"

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct StripTaken {
    CString form;        // how the strip was stored
    StripReading reading; // by index or by colour, and what changes
};

// Reads `strip`, open at its start, with `decode` (unset: as the dialog
// reads it), and puts each icon's part into the icons' rows in memory: by
// the first icon's table, or with `ownColours` by each icon's own.
StripRefusal TakeStrip(CFile& strip, std::vector<IconImage>& icons, StripDecoder decode, StripTaken& taken, bool ownColours = false);

} // namespace conversion
