// The Go command without a window: checks a conversion request and runs it.
#pragma once

#include "convert/conversion_options.h"
#include "convert/conversion_result.h"
#include "library/icon_library_file.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

// Direction 0 converts the library `input` into the strip `output`; every
// other direction converts the strip `input` back into `output`, a copy of
// the library `original`. The command's own messages (missing names, a
// library that cannot be opened) are owned by `owner`; the reader's and the
// conversions' have no owner. Exceptions of the file and memory layers pass
// out to the caller's guard. Returns how the conversion ended and, when it
// failed, why; the dialog ignores it, the command line turns it into its
// exit status (and says why where the engine said nothing) and passes
// `options` of its own.
//
// The names are taken by value: they are the command's own for its whole
// run. Its message boxes run nested loops in which the dialog's handlers
// (a focus change, a nested Go) assign the fields it was called with; a
// command that followed them would write a file nobody was asked about,
// or open a freed name.
ConversionResult RunConversion(int direction, CString input, CString output, CString original, HWND owner,
    const ConversionOptions& options = {});
