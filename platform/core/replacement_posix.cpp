// ReplacementFile's primitives over POSIX: the temporary made with openat
// in the output's folder, fsync, renameat over the output, and fsync of
// the folder.
#include "native_replacement.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace native_file {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one name.
constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;
// Room for ".", ".quintaro-" and the six characters within a 255-byte name.
constexpr std::size_t kLongestNameKept = 255 - 17;

// The file a name stands for: a symbolic link's target (followed link by
// link, since the target need not exist yet), else the name itself.
bool FollowLinks(const char* name, fs::path& target, int& osError)
{
    target = name;
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        if (followed == kMostLinksFollowed) {
            osError = ELOOP;
            return false;
        }
        std::error_code error;
        fs::path next = fs::read_symlink(target, error);
        if (error) {
            osError = error.value();
            return false;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

bool Fail(int error, CFileException::Cause& cause, int& osError)
{
    osError = error;
    cause = CauseOf(error);
    return false;
}

// Holds the existing file at `target`, as CFile's exclusive open does:
// refused when it is not a regular file we may write, or someone holds it.
// No file there is no hold and no failure.
bool HoldExisting(const fs::path& target, Replacement& replacement, struct stat& info, CFileException::Cause& cause, int& osError)
{
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT)
            return true;
        if (error == EISDIR || error == ENXIO || error == EOPNOTSUPP)
            error = ENOENT;
        return Fail(error, cause, osError);
    }
    replacement.held = fd;
    if (::fstat(fd, &info) != 0)
        return Fail(errno, cause, osError);
    if (!S_ISREG(info.st_mode))
        return Fail(ENOENT, cause, osError);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        osError = errno;
        cause = CFileException::sharingViolation;
        return false;
    }
    return true;
}

// Six letters or digits, different for each try and each process.
std::string UniqueSuffix(int attempt)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t value = (static_cast<std::uint64_t>(now.tv_nsec) * 2654435761u) ^ (static_cast<std::uint64_t>(::getpid()) << 20)
        ^ static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15u;
    std::string suffix;
    for (int i = 0; i < 6; ++i, value /= 62)
        suffix += kDigits[value % 62];
    return suffix;
}

// Makes ".NAME.quintaro-XXXXXX" in the folder, with the mode a new file
// gets, or the existing file's own.
bool MakeTemporary(Replacement& replacement, mode_t mode, CFileException::Cause& cause, int& osError)
{
    std::string base = replacement.targetName.substr(0, kLongestNameKept);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string name = "." + base + ".quintaro-" + UniqueSuffix(attempt);
        int fd = ::openat(static_cast<int>(replacement.folder), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            replacement.temporary = fd;
            replacement.temporaryName = std::move(name);
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno, cause, osError);
    }
    return Fail(EEXIST, cause, osError);
}

// The replaced file's owner where the process may give it (root, or a
// group of its own), then its permission bits: in this order, since a
// change of owner clears the set-user-ID bit.
bool TakeOwnerAndMode(Replacement& replacement, const struct stat& info, CFileException::Cause& cause, int& osError)
{
    int fd = static_cast<int>(replacement.temporary);
    if (::fchown(fd, info.st_uid, info.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
        // Neither the owner nor the group may be given: the new file stays
        // the user's own, as a file they write anew would be.
    }
    if (::fchmod(fd, info.st_mode & 07777) != 0)
        return Fail(errno, cause, osError);
    return true;
}

} // namespace

bool BeginReplacement(const char* name, Replacement& replacement, CFileException::Cause& cause, int& osError)
{
    fs::path target;
    if (!FollowLinks(name, target, osError)) {
        cause = CauseOf(osError);
        return false;
    }
    struct stat existing {};
    bool started = HoldExisting(target, replacement, existing, cause, osError);
    if (started) {
        fs::path folder = target.parent_path();
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            started = Fail(errno, cause, osError);
        replacement.folder = fd < 0 ? kNoHandle : fd;
        replacement.targetName = target.filename().string();
    }
    bool exists = replacement.held != kNoHandle;
    if (started)
        started = MakeTemporary(replacement, exists ? 0600 : 0666, cause, osError);
    if (started && exists)
        started = TakeOwnerAndMode(replacement, existing, cause, osError);
    if (!started) {
        int ignored = 0;
        if (replacement.temporary != kNoHandle) {
            Close(replacement.temporary, ignored);
            replacement.temporary = kNoHandle;
            RemoveTemporary(replacement);
        }
        replacement.temporaryName.clear();
        EndReplacement(replacement);
    }
    return started;
}

bool Sync(Handle handle, int& osError)
{
    if (::fsync(static_cast<int>(handle)) != 0) {
        osError = errno;
        return false;
    }
    return true;
}

bool PutInPlace(Replacement& replacement, int& osError)
{
    int folder = static_cast<int>(replacement.folder);
    if (::renameat(folder, replacement.temporaryName.c_str(), folder, replacement.targetName.c_str()) != 0) {
        osError = errno;
        return false;
    }
    return true;
}

bool SyncFolder(const Replacement& replacement, int& osError) { return Sync(replacement.folder, osError); }

void RemoveTemporary(const Replacement& replacement)
{
    ::unlinkat(static_cast<int>(replacement.folder), replacement.temporaryName.c_str(), 0);
}

void EndReplacement(Replacement& replacement)
{
    int ignored = 0;
    for (Handle* handle : { &replacement.held, &replacement.folder }) {
        if (*handle != kNoHandle)
            Close(*handle, ignored);
        *handle = kNoHandle;
    }
}

} // namespace native_file
