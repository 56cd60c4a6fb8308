// ReplacementFile: an output file that takes the place of whatever its
// name holds only when committed, whole and synced. Until then the new
// bytes go to a temporary file beside the output (".NAME.quintaro-XXXXXX"),
// and the existing file is held, as CFile holds a file, so that nobody else
// opens it meanwhile. Dropped uncommitted, also by an exception, it
// removes the temporary and leaves the existing file as it was.
#pragma once

#include "file.h"
#include "native_replacement.h"

class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Prepares to replace `fileName`: refused, with FALSE and nothing made,
    // where CFile's create would be refused (a file held by another opener
    // or that may not be written, anything but a regular file), and where
    // no file can be made in its folder. A symbolic link's target is what
    // gets replaced. Never raises; `error`, when given, gets the cause.
    BOOL Open(const char* fileName, CFileException* error = nullptr);

    // As CFile's, on the new bytes; reports name the output.
    void Write(const void* buffer, UINT count) { m_file.Write(buffer, count); }
    std::uint64_t Seek(LONG offset, UINT from) { return m_file.Seek(offset, from); }

    // Syncs the new bytes, closes them and puts them in the output's place,
    // then syncs the folder. Raises CFileException as CFile does; when the
    // raise comes before the new file took the output's place, the output
    // is as it was and the temporary is removed as the object goes.
    void Commit();

private:
    bool Start(const char* fileName, CFileException::Cause& cause, int& osError);
    [[noreturn]] void Raise(int osError) const;

    CFile m_file;
    native_file::Replacement m_replacement;
    CString m_shownPath;
    bool m_inPlace = false;
};
