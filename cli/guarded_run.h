// A command run under the exception guard, as the dialog runs Go: an error
// of the file layer is reported with the dialog's text, and then the
// command line names the file and gives the system's reason, which the
// dialog's text leaves out for a read ("an unnamed file").
#pragma once

#include "cli/command_line.h"

#include <functional>

// False when an exception ended the command; it has been reported.
bool RunExplained(const CliRequest& request, const std::function<void()>& command);
