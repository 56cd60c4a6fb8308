// quintaro-cli diff STRIP ORIGINAL: how the strip would be read back and
// what it changes, icon by icon. It never writes.
#pragma once

#include "cli/command_line.h"

// Returns kExitWritten when the strip would convert (the report printed),
// kExitFailed when not (the refusal printed).
int RunDiffCommand(const CliRequest& request);
