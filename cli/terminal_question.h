// Asking a yes/no question on the terminal that standard input is.
#pragma once

#include "platform/core/cstring.h"

// Whether a person can type at standard input: a terminal, not a file, a
// pipe or the null device (standard_input_posix.cpp, standard_input_win32.cpp).
bool StandardInputIsTerminal();

// Prints the question with a "(y/n)" prompt on standard error and reads
// answers from standard input until one is y, yes, n or no (any case).
// The end of the input counts as No.
bool AskOnTerminal(const CString& question);
