// CFile's primitives over POSIX: open, flock for the exclusive hold, and
// errno mapped to the causes of CFileException.
#include "native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace native_file {

const int kInvalidArgumentError = EINVAL;
const int kBadHandleError = EBADF;
const int kDiskFullError = ENOSPC;

namespace {

OpenResult Refused(int fd, CFileException::Cause cause, int osError)
{
    ::close(fd);
    return { kNoHandle, cause, osError };
}

} // namespace

// Opens `name` when it is a regular file. The open does not wait: a pipe
// without a writer would otherwise block it for ever. The check is made on
// the descriptor itself, so nothing can swap the file between the check and
// the open.
OpenResult OpenExclusive(const char* name, bool write, bool create)
{
    // Never O_TRUNC here: a file held by another opener must not be cut, so
    // the cut waits until our lock is taken.
    int flags = (write ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (create ? O_CREAT : 0);
    int fd = ::open(name, flags, 0666);
    if (fd < 0) {
        int openError = errno;
        // A folder opened for writing, a pipe without a reader, a socket.
        if (openError == EISDIR || openError == ENXIO || openError == EOPNOTSUPP)
            return { kNoHandle, CFileException::fileNotFound, ENOENT };
        return { kNoHandle, CauseOf(openError), openError };
    }

    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Refused(fd, CFileException::fileNotFound, ENOENT);
    // A regular file never blocks; the flag is cleared all the same, so the
    // descriptor behaves as an ordinary one.
    int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0)
        return Refused(fd, CauseOf(errno), errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return Refused(fd, CFileException::sharingViolation, errno);
    // Only a file that holds bytes is cut: cutting an empty one changes
    // nothing, yet on ext4 a file cut to length 0 has its new bytes flushed
    // to the disk in full when it is closed. The length is the one seen
    // through this descriptor before the lock; an opener that honours the
    // lock cannot have changed it since.
    if (create && info.st_size > 0 && ::ftruncate(fd, 0) != 0)
        return Refused(fd, CauseOf(errno), errno);
    return { fd, CFileException::none, 0, create ? 0 : static_cast<std::uint64_t>(info.st_size) };
}

long long ReadAt(Handle handle, void* buffer, std::size_t count, std::uint64_t position, int& osError)
{
    for (;;) {
        ssize_t got = ::pread(static_cast<int>(handle), buffer, count, static_cast<off_t>(position));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            osError = errno;
            return -1;
        }
    }
}

long long WriteAt(Handle handle, const void* buffer, std::size_t count, std::uint64_t position, int& osError)
{
    for (;;) {
        ssize_t put = ::pwrite(static_cast<int>(handle), buffer, count, static_cast<off_t>(position));
        if (put >= 0)
            return put;
        if (errno != EINTR) {
            osError = errno;
            return -1;
        }
    }
}

bool Close(Handle handle, int& osError)
{
    // After EINTR the descriptor is gone all the same.
    if (::close(static_cast<int>(handle)) != 0 && errno != EINTR) {
        osError = errno;
        return false;
    }
    return true;
}

bool Identity(const char* name, std::uint64_t& device, std::uint64_t& index)
{
    struct stat info {};
    if (::stat(name, &info) != 0)
        return false;
    device = static_cast<std::uint64_t>(info.st_dev);
    index = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

CString FullPath(const char* name)
{
    std::error_code ignored;
    auto path = std::filesystem::absolute(name, ignored);
    return ignored ? CString(name) : path.lexically_normal().string();
}

CFileException::Cause CauseOf(int osError) { return CFileException::CauseFromErrno(osError); }

} // namespace native_file
