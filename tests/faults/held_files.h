// What a test sees of the files a command holds open, asked of the system
// (held_files_posix.cpp, held_files_win32.cpp).
#pragma once

#include <cstdint>
#include <string>

// How many files and other kernel objects this program holds open: a run
// that leaves one more open than before has forgotten to close something.
int OpenDescriptors();

// The length of a file that may be held open, asked of the file itself:
// on Windows an open that only reads attributes is let through whatever
// the share mode, and a folder entry's length may lag behind the file's.
std::uintmax_t HeldLength(const std::string& path);
