// What a file named on the command line actually is, found after a command
// failed on it, so that the failure can say so: a folder, an empty file, a
// picture or a Windows icon where a library was expected, and the like.
#pragma once

#include "platform/core/cstring.h"

#include <cstdint>
#include <string>

enum class FileKind {
    Missing,     // nothing of that name, or its folder is missing
    Folder,
    NotRegular,  // a device such as /dev/null, a pipe or a socket
    Unreadable,  // exists, but its first bytes cannot be read
    Empty,
    Bmp,
    Png,
    WindowsIcon,
    IconLibrary, // begins with the Glyphboard library's signature
    Other,
};

struct FileProbe {
    FileKind kind = FileKind::Other;
    std::uint64_t size = 0;
    // The system's reason, for Missing and Unreadable.
    std::string reason;
    // IconLibrary: the version its header declares.
    unsigned version = 0;
};

FileProbe ProbeFile(const CString& name);

// What the file is, in a few words ("a BMP picture", "an empty file"), or
// empty when that explains nothing (an ordinary file of another kind).
std::string KindText(FileKind kind);

// Whether the two names lead to one file (the same folder entry, a link to
// it, another spelling of its path). False when either does not exist.
bool SameFile(const CString& a, const CString& b);
