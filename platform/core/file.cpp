#include "file.h"
#include "fault_points.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <climits>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace {

// Reads below this size go through the buffer; larger ones go straight to
// the caller's memory.
constexpr std::size_t kReadBufferBytes = 64 * 1024;

CString FullPathOf(const char* fileName)
{
    std::error_code ignored;
    auto path = std::filesystem::absolute(fileName, ignored);
    return ignored ? CString(fileName) : path.lexically_normal().string();
}

void Fail(CFileException* error, CFileException::Cause cause, int osError, const char* fileName)
{
    if (error)
        *error = CFileException(cause, osError, fileName);
}

// Opens `fileName` when it is a regular file and returns its descriptor,
// with what fstat says of it in `info`; anything else (a folder, a pipe, a
// socket, a device) is refused like a missing file. The open does not wait:
// a pipe without a writer would otherwise block it for ever. The check is
// made on the descriptor itself, so nothing can swap the file between the
// check and the open.
int OpenRegularFile(const char* fileName, UINT openFlags, struct stat& info, CFileException* error)
{
    int access = (openFlags & CFile::modeReadWrite) ? O_RDWR : (openFlags & CFile::modeWrite) ? O_WRONLY : O_RDONLY;
    // Never O_TRUNC here: a file held by another opener must not be cut, so
    // the cut waits until our lock is taken.
    int flags = access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | ((openFlags & CFile::modeCreate) ? O_CREAT : 0);
    int fd = ::open(fileName, flags, 0666);
    if (fd < 0) {
        int openError = errno;
        // A folder opened for writing, a pipe without a reader, a socket.
        if (openError == EISDIR || openError == ENXIO || openError == EOPNOTSUPP)
            Fail(error, CFileException::fileNotFound, ENOENT, fileName);
        else
            Fail(error, CFileException::CauseFromErrno(openError), openError, fileName);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(error, CFileException::fileNotFound, ENOENT, fileName);
        return -1;
    }
    // A regular file never blocks; the flag is cleared all the same, so the
    // descriptor behaves as an ordinary one.
    int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        int fcntlError = errno;
        ::close(fd);
        Fail(error, CFileException::CauseFromErrno(fcntlError), fcntlError, fileName);
        return -1;
    }
    return fd;
}

} // namespace

CFile::CFile() = default;

CFile::~CFile()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    if (m_hFile >= 0 || fileName == nullptr || *fileName == '\0') {
        Fail(error, CFileException::badPath, EINVAL, fileName ? fileName : "");
        return FALSE;
    }

    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Open, fileName, 0, 0, 0 }); fault.error != 0) {
        Fail(error, CFileException::CauseFromErrno(fault.error), fault.error, fileName);
        return FALSE;
    }

    bool create = (openFlags & modeCreate) != 0;
    struct stat info {};
    int fd = OpenRegularFile(fileName, openFlags, info, error);
    if (fd < 0)
        return FALSE;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int lockError = errno;
        ::close(fd);
        Fail(error, CFileException::sharingViolation, lockError, fileName);
        return FALSE;
    }
    if (create && ::ftruncate(fd, 0) != 0) {
        int truncateError = errno;
        ::close(fd);
        Fail(error, CFileException::CauseFromErrno(truncateError), truncateError, fileName);
        return FALSE;
    }

    m_hFile = fd;
    m_strFilePath = FullPathOf(fileName);
    m_position = 0;
    m_length = create ? 0 : static_cast<std::uint64_t>(info.st_size);
    m_bufferFill = 0;
    return TRUE;
}

std::size_t CFile::ReadAt(void* buffer, std::size_t count, std::uint64_t position)
{
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::pread(m_hFile, out + done, count - done, static_cast<off_t>(position + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw CFileException(CFileException::CauseFromErrno(errno), errno, "");
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Copies what the buffer holds at the position; false when it holds nothing
// there.
bool CFile::ServeFromBuffer(char*& out, UINT& remaining)
{
    if (m_position < m_bufferStart || m_position >= m_bufferStart + m_bufferFill)
        return false;
    std::size_t offset = static_cast<std::size_t>(m_position - m_bufferStart);
    std::size_t part = std::min<std::size_t>(remaining, m_bufferFill - offset);
    std::memcpy(out, m_buffer.get() + offset, part);
    out += part;
    remaining -= static_cast<UINT>(part);
    m_position += part;
    return true;
}

void CFile::FillBuffer()
{
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(kReadBufferBytes);
    // Empty first: should the read raise, nothing stale is served later.
    m_bufferFill = 0;
    m_bufferStart = m_position;
    m_bufferFill = ReadAt(m_buffer.get(), kReadBufferBytes, m_position);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Read, m_strFilePath.c_str(), count, 0, 0 }); fault.error != 0)
        throw CFileException(CFileException::CauseFromErrno(fault.error), fault.error, "");
    auto* out = static_cast<char*>(buffer);
    UINT remaining = count;
    while (remaining > 0) {
        if (ServeFromBuffer(out, remaining))
            continue;
        if (remaining >= kReadBufferBytes) {
            std::size_t got = ReadAt(out, remaining, m_position);
            m_position += got;
            remaining -= static_cast<UINT>(got);
            break;
        }
        FillBuffer();
        if (m_bufferFill == 0)
            break;
    }
    return count - remaining;
}

void CFile::Write(const void* buffer, UINT count)
{
    FileFault fault = fault_points::FileFaultAt({ FileCall::Write, m_strFilePath.c_str(), count, 0, 0 });
    if (fault.error != 0)
        throw CFileException(CFileException::CauseFromErrno(fault.error), fault.error, m_strFilePath);
    const auto* in = static_cast<const char*>(buffer);
    // The bytes written may lie in the buffer; it is read again when needed.
    m_bufferFill = 0;
    std::size_t allowed = std::min<std::size_t>(count, fault.storedBytes);
    std::size_t done = 0;
    while (done < allowed) {
        ssize_t put = ::pwrite(m_hFile, in + done, allowed - done, static_cast<off_t>(m_position));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw CFileException(CFileException::CauseFromErrno(errno), errno, m_strFilePath);
        }
        if (put == 0)
            break;
        done += static_cast<std::size_t>(put);
        m_position += static_cast<std::size_t>(put);
        m_length = std::max(m_length, m_position);
    }
    if (done < count)
        throw CFileException(CFileException::diskFull, ENOSPC, m_strFilePath);
}

std::uint64_t CFile::Seek(LONG offset, UINT from)
{
    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Seek, m_strFilePath.c_str(), 0, offset, from }); fault.error != 0)
        throw CFileException(CFileException::badSeek, fault.error, "");
    if (m_hFile < 0)
        throw CFileException(CFileException::badSeek, EBADF, "");
    std::int64_t base = from == begin ? 0 : from == current ? static_cast<std::int64_t>(m_position) : static_cast<std::int64_t>(m_length);
    std::int64_t target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, EINVAL, "");
    m_position = static_cast<std::uint64_t>(target);
    return m_position;
}

void CFile::Close()
{
    if (m_hFile < 0)
        return;
    FileFault fault = fault_points::FileFaultAt({ FileCall::Close, m_strFilePath.c_str(), 0, 0, 0 });
    int fd = m_hFile;
    m_hFile = -1;
    m_strFilePath.clear();
    m_buffer.reset();
    m_bufferFill = 0;
    // The descriptor is gone even when the system reports an error on it.
    int closeError = ::close(fd) != 0 && errno != EINTR ? errno : fault.error;
    if (closeError != 0)
        throw CFileException(CFileException::CauseFromErrno(closeError), closeError, "");
}

std::uint64_t CFile::GetLength() const
{
    if (m_hFile < 0)
        throw CFileException(CFileException::CauseFromErrno(EBADF), EBADF, "");
    return m_length;
}

std::uint64_t CFile::GetPosition() const
{
    if (m_hFile < 0)
        throw CFileException(CFileException::badSeek, EBADF, "");
    return m_position;
}

bool CFile::GetIdentity(const char* fileName, Identity& identity)
{
    struct stat info {};
    if (fileName == nullptr || ::stat(fileName, &info) != 0)
        return false;
    identity = { static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino) };
    return true;
}
