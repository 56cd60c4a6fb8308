// The console's code pages while the command line runs, and text written
// to a console as the characters it holds.
#pragma once

#include <cstdio>
#include <string_view>

// On Windows, sets the console's input and output code pages to UTF-8, the
// program's own code page, so that names in every script are printed and
// read as they are; the user's code pages come back when it is destroyed,
// or when Ctrl+C or closing the console ends the program. Without a
// console, and on other systems, it does nothing: bytes go to a file or a
// pipe unchanged.
class ScopedUtf8Console {
public:
    ScopedUtf8Console();
    ~ScopedUtf8Console();
    ScopedUtf8Console(const ScopedUtf8Console&) = delete;
    ScopedUtf8Console& operator=(const ScopedUtf8Console&) = delete;
};

// Writes UTF-8 `text` to `stream`: to a console as its characters (the C
// run-time's own translation of a console's text cannot be relied on for
// them), to a file or a pipe as its bytes.
void WriteText(std::FILE* stream, std::string_view text);
