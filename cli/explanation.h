// The lines the command line adds after the dialog's text, in one form on
// standard error: "quintaro-cli: FILE: what is wrong" for the file and the
// reason, and "hint: ..." for a way forward, as git gives its hints.
#pragma once

#include "platform/core/cstring.h"

#include <string>

inline constexpr const char* kProgramName = "quintaro-cli";

// "quintaro-cli: FILE: message", or "quintaro-cli: message" for no file.
void SayAbout(const CString& file, const std::string& message);
void Say(const std::string& message);
void Hint(const std::string& text);
