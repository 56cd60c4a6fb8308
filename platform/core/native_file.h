// The operating system's side of CFile: a few primitives over a native file
// handle. file_posix.cpp implements them over open and flock, file_win32.cpp
// over CreateFileA; the build compiles the one for its platform. Failures
// come back as the system's error code, which CFile turns into exceptions.
#pragma once

#include "cstring.h"
#include "exceptions.h"

#include <cstddef>
#include <cstdint>

namespace native_file {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// The system's codes for an invalid argument (an empty name, a position
// before the start), for a handle that is not open, and for a write that
// stored fewer bytes than asked.
extern const int kInvalidArgumentError;
extern const int kBadHandleError;
extern const int kDiskFullError;

struct OpenResult {
    Handle handle = kNoHandle;
    CFileException::Cause cause = CFileException::none;
    int osError = 0;
    // The file's length once open: 0 after a create.
    std::uint64_t length = 0;
};

// Opens `name` so that no other opener, in this process or another, can open
// it while the handle is held. `create` makes the file or cuts it to length
// 0, but never before it is held. Anything but a regular file is refused as
// not found.
OpenResult OpenExclusive(const char* name, bool write, bool create);

// One read or write at `position`, of at most `count` bytes; the handle's
// own position is not used. Returns the bytes moved (0 at the end of the
// file), or -1 with the system's code in `osError`.
long long ReadAt(Handle handle, void* buffer, std::size_t count, std::uint64_t position, int& osError);
long long WriteAt(Handle handle, const void* buffer, std::size_t count, std::uint64_t position, int& osError);

// False when the system reports an error; the handle is gone either way.
bool Close(Handle handle, int& osError);

// The file's device and its number there; false when the name opens nothing.
bool Identity(const char* name, std::uint64_t& device, std::uint64_t& index);

// The absolute, normalised name of `name` as the system resolves it now.
CString FullPath(const char* name);

// The cause that a system error code stands for.
CFileException::Cause CauseOf(int osError);

} // namespace native_file
