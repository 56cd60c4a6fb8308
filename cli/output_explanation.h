// Why the output of a conversion could not be opened for writing, found by
// looking at the name after the failure: an input named again, a folder, a
// missing folder, a device, a read-only file.
#pragma once

#include "cli/command_line.h"

void ExplainUnopenableOutput(const CliRequest& request);
