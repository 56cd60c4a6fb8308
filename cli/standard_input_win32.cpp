#include "cli/terminal_question.h"

#include <windows.h>

// _isatty says yes for every character device, the null device included;
// only a console has a console mode.
bool StandardInputIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
