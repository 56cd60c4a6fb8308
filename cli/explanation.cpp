/*
 * Prints each diagnostic as one line on standard error, prefixed by the program's name and a file,
 * or by "hint: ".
 */
#include "cli/explanation.h"
#include "cli/console_messages.h"

void SayAbout(const CString& file, const std::string& message)
{
    PrintLine(stderr, std::string(kProgramName) + ": " + file + ": " + message);
}

void Say(const std::string& message) { PrintLine(stderr, std::string(kProgramName) + ": " + message); }

void Hint(const std::string& text) { PrintLine(stderr, "hint: " + text); }
