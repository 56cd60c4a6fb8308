// Both conversions on a library object, with the command line's choices,
// telling how they ended. CIconLibraryFile's BuildBmpFile and BuildIcoFile
// are these with the dialog's choices.
#pragma once

#include "convert/conversion_options.h"
#include "convert/conversion_result.h"
#include "library/icon_library_file.h"
#include "platform/core/cstring.h"

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

// Writes the library loaded in `library` out as one strip bitmap.
ConversionResult BuildStrip(CIconLibraryFile& library, const char* outputName, const ConversionOptions& options);

// Reads the library open in `library` and writes a copy of it with the
// icons' pixel rows taken from the strip bitmap `stripName`.
ConversionResult BuildLibraryCopy(CIconLibraryFile& library, const CString& outputName, const CString& stripName,
    const ConversionOptions& options);

} // namespace conversion
