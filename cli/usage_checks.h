// Wrong usage that the parser of options cannot see or cannot explain: an
// unknown command word, a name that begins with '-', an empty name, an
// output name that promises another picture form. Each is told on standard
// error with a hint, and ends the run with the usage status.
#pragma once

#include "cli/command_line.h"

#include <optional>

// Before parsing: the first word that is not an option must be a command;
// if not, says so and suggests the nearest one. The status to end with.
std::optional<int> CheckCommandWord(int argc, char** argv);

// After the parser refused the command line: the hint for a name that
// begins with '-', if one is among the arguments.
void HintDashNames(int argc, char** argv);

// After parsing: names that no command can take. The status to end with.
std::optional<int> CheckNames(const CliRequest& request);

// The known command words, and the one nearest to `word` (empty if none is
// near): at most two letters added, left out, changed or swapped.
std::string NearestCommand(const std::string& word);
