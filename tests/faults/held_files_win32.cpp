#include "tests/faults/held_files.h"

#include <windows.h>
#include <winternl.h>

#include <stdexcept>
#include <vector>

namespace {

// SystemExtendedHandleInformation: process ids of full width.
constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

struct HandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG attributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

} // namespace

// The handles of this process, counted in the system's table of every
// handle (GetProcessHandleCount would do, but Wine answers 0 to it).
int OpenDescriptors()
{
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        ULONG needed = 0;
        NTSTATUS status = ::NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == kInfoLengthMismatch) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (status != 0)
            throw std::runtime_error("the system's handle table cannot be read");
        break;
    }
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    const ULONG_PTR self = ::GetCurrentProcessId();
    int count = 0;
    for (ULONG_PTR i = 0; i < table->count; ++i)
        count += table->entries[i].processId == self ? 1 : 0;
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
