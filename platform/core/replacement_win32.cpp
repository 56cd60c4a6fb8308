// ReplacementFile's primitives over Win32: the temporary made with
// CreateFileA (CREATE_NEW) beside the output, FlushFileBuffers, then
// ReplaceFileA, which keeps the replaced file's attributes and security,
// or MoveFileExA where there is nothing to replace.
#include "native_replacement.h"

#include <windows.h>

#include <string>
#include <utility>

namespace native_file {

namespace {

constexpr int kTemporaryNameTries = 100;

HANDLE AsHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

int LastError() { return static_cast<int>(::GetLastError()); }

bool Fail(int error, CFileException::Cause& cause, int& osError)
{
    osError = error;
    cause = CauseOf(error);
    return false;
}

// Holds the existing file with share mode 0, as CFile's open does: refused
// when it is not a file on disk we may write, or someone holds it. No file
// there is no hold and no failure.
bool HoldExisting(const std::string& target, Replacement& replacement, CFileException::Cause& cause, int& osError)
{
    HANDLE file = ::CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        int error = LastError();
        return error == ERROR_FILE_NOT_FOUND ? true : Fail(error, cause, osError);
    }
    replacement.held = reinterpret_cast<Handle>(file);
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return Fail(ERROR_FILE_NOT_FOUND, cause, osError);
    return true;
}

std::string UniqueSuffix(int attempt)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned long long value = (static_cast<unsigned long long>(::GetTickCount64()) * 2654435761u)
        ^ (static_cast<unsigned long long>(::GetCurrentProcessId()) << 20) ^ static_cast<unsigned long long>(attempt) * 0x9E3779B97F4A7C15ull;
    std::string suffix;
    for (int i = 0; i < 6; ++i, value /= 62)
        suffix += kDigits[value % 62];
    return suffix;
}

// Makes ".NAME.quintaro-XXXXXX" in the target's folder.
bool MakeTemporary(Replacement& replacement, CFileException::Cause& cause, int& osError)
{
    const std::string& target = replacement.targetName;
    std::string::size_type slash = target.find_last_of("\\/");
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string name = folder + "." + base + ".quintaro-" + UniqueSuffix(attempt);
        HANDLE file = ::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            replacement.temporary = reinterpret_cast<Handle>(file);
            replacement.temporaryName = std::move(name);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return Fail(LastError(), cause, osError);
    }
    return Fail(ERROR_FILE_EXISTS, cause, osError);
}

} // namespace

bool BeginReplacement(const char* name, Replacement& replacement, CFileException::Cause& cause, int& osError)
{
    replacement.targetName = FullPath(name);
    bool started = HoldExisting(replacement.targetName, replacement, cause, osError)
        && MakeTemporary(replacement, cause, osError);
    if (!started) {
        replacement.temporaryName.clear();
        EndReplacement(replacement);
    }
    return started;
}

bool Sync(Handle handle, int& osError)
{
    if (!::FlushFileBuffers(AsHandle(handle))) {
        osError = LastError();
        return false;
    }
    return true;
}

bool PutInPlace(Replacement& replacement, int& osError)
{
    const char* target = replacement.targetName.c_str();
    const char* temporary = replacement.temporaryName.c_str();
    // Both calls need the replaced file free: the hold ends here.
    bool existed = replacement.held != kNoHandle;
    EndReplacement(replacement);
    bool done = existed ? ::ReplaceFileA(target, temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                        : ::MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!done)
        osError = LastError();
    return done;
}

bool SyncFolder(const Replacement&, int&) { return true; }

void RemoveTemporary(const Replacement& replacement) { ::DeleteFileA(replacement.temporaryName.c_str()); }

void EndReplacement(Replacement& replacement)
{
    if (replacement.held != kNoHandle)
        ::CloseHandle(AsHandle(replacement.held));
    replacement.held = kNoHandle;
}

} // namespace native_file
