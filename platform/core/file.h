// CFile: a file opened exclusively, read and written through the operating
// system, raising CFileException when the system reports an error.
#pragma once

#include "cstring.h"
#include "exceptions.h"
#include "win_types.h"

#include <cstdint>
#include <memory>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
    };

    enum SeekPosition : UINT {
        begin = 0,
        current = 1,
        end = 2,
    };

    CFile();
    virtual ~CFile();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens `fileName` exclusively: while this object holds the file, every
    // other open of it fails, in this process or another. modeRead opens an
    // existing file read-only; modeCreate | modeReadWrite creates the file or
    // cuts it to length 0. Anything but a regular file (a folder, a pipe, a
    // socket, a device) is refused at once like a missing file. Returns FALSE
    // on failure and never raises; `error`, when given, gets the cause.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);

    // Reads up to `count` bytes; returns how many arrived (0 at the end).
    // Small reads are served from a read buffer, so that a reader walking
    // through many small records costs a system call per buffer, not per
    // record; what each call returns is the same as reading directly.
    virtual UINT Read(void* buffer, UINT count);

    // Writes all `count` bytes. Fewer bytes stored than asked raises the
    // disk-full cause.
    virtual void Write(const void* buffer, UINT count);

    // Moves the position. The offset is a signed 32-bit value, so a stored
    // offset of 2^31 or more arrives negative and fails from `begin`.
    // A position beyond the end is accepted; one before the start fails.
    // Returns the new position.
    virtual std::uint64_t Seek(LONG offset, UINT from);

    virtual void Close();

    // The file is ours alone while open, so its length is known without
    // asking the system: what it was when opened, grown by our writes.
    virtual std::uint64_t GetLength() const;
    virtual std::uint64_t GetPosition() const;

    // The open file's full path.
    CString GetFilePath() const { return m_strFilePath; }
    bool IsOpen() const { return m_hFile != -1; }

    // Identifies the file on its device, so that two names of one file can
    // be recognised as the same. GetIdentity fills `identity` and returns
    // true; false, with `identity` unchanged, when the name opens nothing.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    static bool GetIdentity(const char* fileName, Identity& identity);

private:
    // A replacement writes its temporary file through a CFile that shows
    // the output's name in its reports and fault points.
    friend class ReplacementFile;
    void Adopt(std::intptr_t handle, const CString& shownPath);

    // Reads and writes at `m_position`; the descriptor's own offset is never
    // used, so a seek is arithmetic and costs no system call.
    std::size_t ReadAt(void* buffer, std::size_t count, std::uint64_t position);
    bool ServeFromBuffer(char*& out, UINT& remaining);
    void FillBuffer();

    // The system's handle, as native_file hands it out; -1 when closed.
    std::intptr_t m_hFile = -1;
    CString m_strFilePath;
    std::uint64_t m_position = 0;
    std::uint64_t m_length = 0;

    // Bytes [m_bufferStart, m_bufferStart + m_bufferFill) of the file.
    std::unique_ptr<char[]> m_buffer;
    std::uint64_t m_bufferStart = 0;
    std::size_t m_bufferFill = 0;
};
