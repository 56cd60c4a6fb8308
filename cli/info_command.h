// quintaro-cli info LIBRARY: reads a library and reports what it holds.
// It never writes.
#pragma once

#include "cli/command_line.h"

// Returns the exit status: kExitWritten when the report was printed,
// kExitFailed when the library could not be opened or read (the reader's
// messages, or a line saying so, and what the file is have been printed).
int RunInfoCommand(const CliRequest& request);
