// What the command line adds when the library of a command (LIBRARY or
// ORIGINAL) cannot be opened or is refused by the reader: the system's
// reason, what the file actually is, and whether the names look swapped.
#pragma once

#include "cli/command_line.h"

#include "library/icon_library_file.h"

void ExplainUnopenableLibrary(const CliRequest& request, const CString& name);

// Opens and reads the library `name` for info and diff; false after the
// reader's text and the explanation.
bool ReadLibraryOrExplain(const CliRequest& request, CIconLibraryFile& library, const CString& name);
void ExplainRefusedLibrary(const CliRequest& request, const CString& name);

// The reason an existing input file could not be opened for reading, or
// what else it is; shared with the strip read back.
void ExplainUnopenableInput(const CString& name);
