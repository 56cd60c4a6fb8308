// CFile's primitives over Win32: CreateFileA with share mode 0 for the
// exclusive hold, and the system's error codes mapped to the causes of
// CFileException.
#include "native_file.h"

#include <windows.h>

namespace native_file {

const int kInvalidArgumentError = ERROR_INVALID_PARAMETER;
const int kBadHandleError = ERROR_INVALID_HANDLE;
const int kDiskFullError = ERROR_DISK_FULL;

namespace {

HANDLE AsHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

int LastError() { return static_cast<int>(::GetLastError()); }

// On a handle opened without FILE_FLAG_OVERLAPPED the call still waits;
// the structure only carries the position.
OVERLAPPED AtPosition(std::uint64_t position)
{
    OVERLAPPED at {};
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    return at;
}

OpenResult Refused(HANDLE file, CFileException::Cause cause, int osError)
{
    ::CloseHandle(file);
    return { kNoHandle, cause, osError };
}

} // namespace

OpenResult OpenExclusive(const char* name, bool write, bool create)
{
    DWORD access = GENERIC_READ | (write ? GENERIC_WRITE : 0);
    // Share mode 0: every other open of the file fails while we hold it.
    // CREATE_ALWAYS cuts the file only once the open has succeeded, so a
    // file that someone else holds is never cut; a file it creates is not
    // cut at all. An existing file is replaced as the system replaces one
    // (its attributes too, and a hidden one is refused), whether or not it
    // holds bytes: opening it without the cut and cutting it ourselves would
    // change what a replaced file ends as.
    DWORD disposition = create ? CREATE_ALWAYS : OPEN_EXISTING;
    HANDLE file = ::CreateFileA(name, access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        int error = LastError();
        return { kNoHandle, CauseOf(error), error };
    }
    // Consoles, pipes and devices are not files to convert.
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return Refused(file, CFileException::fileNotFound, ERROR_FILE_NOT_FOUND);
    LARGE_INTEGER length {};
    if (!::GetFileSizeEx(file, &length)) {
        int error = LastError();
        return Refused(file, CauseOf(error), error);
    }
    return { reinterpret_cast<Handle>(file), CFileException::none, 0, static_cast<std::uint64_t>(length.QuadPart) };
}

long long ReadAt(Handle handle, void* buffer, std::size_t count, std::uint64_t position, int& osError)
{
    DWORD asked = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
    OVERLAPPED at = AtPosition(position);
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle), buffer, asked, &got, &at)) {
        // A read at a position from the end on reports the end as an error.
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        osError = LastError();
        return -1;
    }
    return got;
}

long long WriteAt(Handle handle, const void* buffer, std::size_t count, std::uint64_t position, int& osError)
{
    DWORD asked = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
    OVERLAPPED at = AtPosition(position);
    DWORD put = 0;
    if (!::WriteFile(AsHandle(handle), buffer, asked, &put, &at)) {
        osError = LastError();
        return -1;
    }
    return put;
}

bool Close(Handle handle, int& osError)
{
    if (!::CloseHandle(AsHandle(handle))) {
        osError = LastError();
        return false;
    }
    return true;
}

bool Identity(const char* name, std::uint64_t& device, std::uint64_t& index)
{
    // No access asked: this look does not collide with an exclusive holder.
    HANDLE file = ::CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information {};
    bool known = ::GetFileInformationByHandle(file, &information) != 0;
    ::CloseHandle(file);
    if (!known)
        return false;
    device = information.dwVolumeSerialNumber;
    index = (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return true;
}

CString FullPath(const char* name)
{
    char path[MAX_PATH] = {};
    DWORD length = ::GetFullPathNameA(name, MAX_PATH, path, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return name;
    return CString(path, length);
}

CFileException::Cause CauseOf(int osError)
{
    switch (osError) {
    case ERROR_FILE_NOT_FOUND:
        return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_PARAMETER:
        return CFileException::badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return CFileException::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE:
        return CFileException::invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return CFileException::removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return CFileException::directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return CFileException::badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return CFileException::hardIO;
    case ERROR_SHARING_VIOLATION:
        return CFileException::sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return CFileException::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return CFileException::diskFull;
    case ERROR_HANDLE_EOF:
        return CFileException::endOfFile;
    default:
        return CFileException::genericException;
    }
}

} // namespace native_file
