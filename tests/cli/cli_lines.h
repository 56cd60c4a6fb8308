// What quintaro-cli prints around the dialog's texts: the line that names
// the written file after "Conversion complete.", and the first lines of a
// failure, which are the dialog's text exactly.
#pragma once

#include <string>

inline std::string Completed(const std::string& output) { return "Conversion complete.\nquintaro-cli: " + output + ": written\n"; }

// The dialog's text first; what the command line adds follows it.
inline bool BeginsWithText(const std::string& err, const std::string& text) { return err.starts_with(text); }
