// Which of a command's names is which file, for the lines that explain a
// failure: the library read, the strip read or written, the output.
#pragma once

#include "cli/command_line.h"

#include <optional>
#include <string>
#include <vector>

struct FileRoles {
    CString library;   // to-bmp, info: LIBRARY; to-ico, diff: ORIGINAL
    CString stripRead; // to-ico, diff: STRIP
    CString output;    // to-bmp: STRIP; to-ico: OUTPUT
};

FileRoles RolesOf(const CliRequest& request);

// The command's names in the order it takes them, as the help shows them:
// "quintaro-cli to-ico STRIP ORIGINAL OUTPUT".
std::string UsageOf(CliCommand command);

// The command a word names, if any: "to-bmp", "to-ico", "diff", "info".
std::optional<CliCommand> CommandNamed(const std::string& word);

// The names a command takes, as its usage calls them: "LIBRARY", ...
const std::vector<const char*>& NamesOf(CliCommand command);

// "hint: the names may be swapped: quintaro-cli to-bmp LIBRARY STRIP".
void HintSwappedNames(CliCommand command);
