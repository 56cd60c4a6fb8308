/*
 * Tells whether standard input is a terminal, by asking isatty.
 */
#include "cli/terminal_question.h"

#include <unistd.h>

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }
