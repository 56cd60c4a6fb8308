/*
 * CFile keeps its own position and length over a native handle from native_file, so a seek or a
 * length query needs no system call. Reads below 64 KiB go through a lazily allocated buffer, and
 * each write empties that buffer. Each public call first asks fault_points for an injected fault,
 * whose error is an errno value; for writes the fault also caps how many bytes reach the system.
 * Open or Adopt sets up the state that Read, Write and Seek use, and Close clears it.
 */
#include "file.h"
#include "fault_points.h"
#include "native_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Reads below this size go through the buffer; larger ones go straight to
// the caller's memory.
constexpr std::size_t kReadBufferBytes = 64 * 1024;

// Open reports failure by its return value, so this fills the caller's optional slot instead of
// throwing.
void Fail(CFileException* error, CFileException::Cause cause, int osError, const char* fileName)
{
    if (error)
        *error = CFileException(cause, osError, fileName);
}

[[noreturn]] void Raise(int osError, const CString& fileName)
{
    throw CFileException(native_file::CauseOf(osError), osError, fileName);
}

// Injected faults name their error as an errno value on every platform, so
// that one fault table serves every build.
[[noreturn]] void RaiseInjected(int error, const CString& fileName)
{
    throw CFileException(CFileException::CauseFromErrno(error), error, fileName);
}

} // namespace

CFile::CFile() = default;

CFile::~CFile()
{
    // A close error is dropped here, because a destructor that throws ends the program.
    int ignored = 0;
    if (IsOpen())
        native_file::Close(m_hFile, ignored);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // A second Open on an object already holding a file is refused, as is a null or empty name; a
    // null name is reported as "".
    if (IsOpen() || fileName == nullptr || *fileName == '\0') {
        Fail(error, CFileException::badPath, native_file::kInvalidArgumentError, fileName ? fileName : "");
        return FALSE;
    }

    // The fault is checked before the system is touched, so a faulted open creates or cuts
    // nothing.
    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Open, fileName, 0, 0, 0 }); fault.error != 0) {
        Fail(error, CFileException::CauseFromErrno(fault.error), fault.error, fileName);
        return FALSE;
    }

    // modeRead is 0, so only the absence of both write bits gives a read-only open.
    bool write = (openFlags & (modeReadWrite | modeWrite)) != 0;
    bool create = (openFlags & modeCreate) != 0;
    native_file::OpenResult opened = native_file::OpenExclusive(fileName, write, create);
    if (opened.handle == native_file::kNoHandle) {
        Fail(error, opened.cause, opened.osError, fileName);
        return FALSE;
    }

    m_hFile = opened.handle;
    // Resetting the position and emptying the buffer keeps bytes of a previously opened file from
    // being served.
    m_strFilePath = native_file::FullPath(fileName);
    m_position = 0;
    m_length = opened.length;
    m_bufferFill = 0;
    return TRUE;
}

void CFile::Adopt(std::intptr_t handle, const CString& shownPath)
{
    m_hFile = handle;
    m_strFilePath = shownPath;
    m_position = 0;
    // An adopted handle starts with length 0; writes grow it from there.
    m_length = 0;
    m_bufferFill = 0;
}

std::size_t CFile::ReadAt(void* buffer, std::size_t count, std::uint64_t position)
{
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    // One native read may return fewer bytes than asked, so this loops; a 0 means end of file, and
    // the short count is returned.
    while (done < count) {
        int osError = 0;
        long long got = native_file::ReadAt(m_hFile, out + done, count - done, position + done, osError);
        if (got < 0)
            Raise(osError, "");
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
    // Example: start 0, fill 100, position 40, remaining 200 copies 60 bytes, leaving position 100
    // and remaining 140 for the next step.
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
        RaiseInjected(fault.error, "");
    auto* out = static_cast<char*>(buffer);
    UINT remaining = count;
    // With the buffer empty, a 50-byte read at position 100 of a 1000-byte file fills 900 bytes
    // from 100, then the next pass copies 50 of them.
    while (remaining > 0) {
        if (ServeFromBuffer(out, remaining))
            continue;
        // Large remainders bypass the buffer, reading straight into the caller's memory, and end
        // the loop whatever arrives.
        if (remaining >= kReadBufferBytes) {
            std::size_t got = ReadAt(out, remaining, m_position);
            m_position += got;
            remaining -= static_cast<UINT>(got);
            break;
        }
        FillBuffer();
        // An empty fill means the position is at or past the end.
        if (m_bufferFill == 0)
            break;
    }
    return count - remaining;
}

void CFile::Write(const void* buffer, UINT count)
{
    FileFault fault = fault_points::FileFaultAt({ FileCall::Write, m_strFilePath.c_str(), count, 0, 0 });
    if (fault.error != 0)
        RaiseInjected(fault.error, m_strFilePath);
    const auto* in = static_cast<const char*>(buffer);
    // The bytes written may lie in the buffer; it is read again when needed.
    m_bufferFill = 0;
    // allowed is the smaller of count and the fault's storedBytes, which is how an injected full
    // disk stores only part of a write.
    std::size_t allowed = std::min<std::size_t>(count, fault.storedBytes);
    std::size_t done = 0;
    while (done < allowed) {
        int osError = 0;
        long long put = native_file::WriteAt(m_hFile, in + done, allowed - done, m_position, osError);
        if (put < 0)
            Raise(osError, m_strFilePath);
        if (put == 0)
            break;
        done += static_cast<std::size_t>(put);
        m_position += static_cast<std::size_t>(put);
        // The length grows only when a write passes the old end.
        m_length = std::max(m_length, m_position);
    }
    // Raised even when some bytes were stored; the position and length already count those bytes.
    if (done < count)
        throw CFileException(CFileException::diskFull, native_file::kDiskFullError, m_strFilePath);
}

std::uint64_t CFile::Seek(LONG offset, UINT from)
{
    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Seek, m_strFilePath.c_str(), 0, offset, from }); fault.error != 0)
        throw CFileException(CFileException::badSeek, fault.error, "");
    if (!IsOpen())
        throw CFileException(CFileException::badSeek, native_file::kBadHandleError, "");
    // Any from other than begin or current counts from m_length. With length 1000, Seek(-10, end)
    // gives 990; Seek(-10, begin) raises.
    std::int64_t base = from == begin ? 0 : from == current ? static_cast<std::int64_t>(m_position) : static_cast<std::int64_t>(m_length);
    std::int64_t target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, native_file::kInvalidArgumentError, "");
    m_position = static_cast<std::uint64_t>(target);
    return m_position;
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    // The fault is looked up while the path is still set; its error is raised only after the real
    // close, so the handle is released either way.
    FileFault fault = fault_points::FileFaultAt({ FileCall::Close, m_strFilePath.c_str(), 0, 0, 0 });
    native_file::Handle handle = m_hFile;
    // Cleared before closing, so IsOpen is false even when Close raises and the destructor does
    // not close the handle again.
    m_hFile = native_file::kNoHandle;
    m_strFilePath.clear();
    m_buffer.reset();
    m_bufferFill = 0;
    // The handle is gone even when the system reports an error on it.
    int osError = 0;
    if (!native_file::Close(handle, osError))
        Raise(osError, "");
    if (fault.error != 0)
        RaiseInjected(fault.error, "");
}

std::uint64_t CFile::GetLength() const
{
    if (!IsOpen())
        Raise(native_file::kBadHandleError, "");
    return m_length;
}

std::uint64_t CFile::GetPosition() const
{
    if (!IsOpen())
        throw CFileException(CFileException::badSeek, native_file::kBadHandleError, "");
    return m_position;
}

bool CFile::GetIdentity(const char* fileName, Identity& identity)
{
    // A null name returns false without touching identity.
    return fileName != nullptr && native_file::Identity(fileName, identity.device, identity.inode);
}
