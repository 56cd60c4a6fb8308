#include "tests/faults/held_files.h"

#include <windows.h>

#include <stdexcept>

namespace {

// Handle values are multiples of 4, handed out lowest free first; a test
// program holds a few dozen.
constexpr ULONG_PTR kHighestHandleLooked = 0x1000;

} // namespace

// The handles of this process, each value asked in turn. GetProcessHandleCount
// would do on Windows, but Wine answers 0 to it; and Wine's server can fail
// when the table of every process's handles is read while others start.
int OpenDescriptors()
{
    int count = 0;
    for (ULONG_PTR value = 4; value <= kHighestHandleLooked; value += 4) {
        DWORD flags = 0;
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

std::uintmax_t HeldLength(const std::string& path)
{
    HANDLE file = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER length {};
    bool known = file != INVALID_HANDLE_VALUE && ::GetFileSizeEx(file, &length);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    if (!known)
        throw std::runtime_error("cannot ask the length of " + path);
    return static_cast<std::uintmax_t>(length.QuadPart);
}
