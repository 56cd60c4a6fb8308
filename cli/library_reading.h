// Opening and reading the library that info and diff report on, and the
// line for a library that the reader refused without a message of its own,
// as it does for an IconBitmap that cannot be read: the dialog would show
// nothing, but a command line has to say why it failed.
#pragma once

#include "library/icon_library_file.h"
#include "platform/core/cstring.h"

enum class LibraryReading {
    Read,
    Unopenable, // its text shown
    Refused,    // the reader's text shown, or the line for a silent refusal
};

// Opens and reads the library `name` into `library`, saying why not.
LibraryReading OpenAndReadLibrary(CIconLibraryFile& library, const CString& name);

// Shown as a warning, so it goes where the reader's own messages go; the
// line names the cause.
void ShowUnreadableLibrary(const CString& name, SilentRefusal why);
