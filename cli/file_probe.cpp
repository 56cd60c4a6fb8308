/*
 * Classifies a named file for failure messages. It first asks the filesystem whether the name is
 * missing, a folder or a device, then reads just enough leading bytes to tell a library, BMP, PNG
 * or Windows icon apart. KindText turns the kind into a short phrase, and SameFile tells whether
 * two names reach one file. Filesystem errors become kinds or false results, never exceptions.
 */
#include "cli/file_probe.h"

#include "library/records.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Enough of the file's start to tell the forms apart: a library's
// signature lies at bytes 6 to 70.
constexpr std::size_t kProbeBytes = offsetof(IconFileHeader, szSignature) + sizeof(kLibrarySignature);

// The size test comes first, so a short read gives false instead of comparing past the end of the
// bytes.
bool StartsWith(const std::string& bytes, std::size_t offset, const char* expected, std::size_t length)
{
    return bytes.size() >= offset + length && bytes.compare(offset, length, expected, length) == 0;
}

// An empty read is Empty; otherwise the first signature that matches decides, and a file that
// matches none is Other.
FileKind KindOfBytes(const std::string& bytes)
{
    if (bytes.empty())
        return FileKind::Empty;
    if (StartsWith(bytes, offsetof(IconFileHeader, szSignature), kLibrarySignature, sizeof(kLibrarySignature)))
        return FileKind::IconLibrary;
    if (StartsWith(bytes, 0, "BM", 2))
        return FileKind::Bmp;
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n", 8))
        return FileKind::Png;
    // A Windows icon: reserved 0, type 1, at least one image.
    if (StartsWith(bytes, 0, "\0\0\1\0", 4) && bytes.size() >= 6 && (bytes[4] != 0 || bytes[5] != 0))
        return FileKind::WindowsIcon;
    return FileKind::Other;
}

} // namespace

FileProbe ProbeFile(const CString& name)
{
    FileProbe probe;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(name), error);
    // An error from status, such as a folder that cannot be searched, is reported as Missing with
    // the system's message; plain absence gets the standard no-such-file text.
    if (error || !fs::exists(status)) {
        probe.kind = FileKind::Missing;
        probe.reason = error ? error.message() : std::make_error_code(std::errc::no_such_file_or_directory).message();
        return probe;
    }
    if (fs::is_directory(status)) {
        probe.kind = FileKind::Folder;
        return probe;
    }
    if (!fs::is_regular_file(status)) {
        probe.kind = FileKind::NotRegular;
        return probe;
    }
    probe.size = fs::file_size(fs::path(name), error);
    // Any open failure on an existing regular file is reported with the permission-denied text.
    std::ifstream file(fs::path(name), std::ios::binary);
    if (!file) {
        probe.kind = FileKind::Unreadable;
        probe.reason = std::make_error_code(std::errc::permission_denied).message();
        return probe;
    }
    std::string bytes(kProbeBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount trims the buffer to what was read, so a file shorter than kProbeBytes is classified
    // on its real bytes.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    probe.kind = KindOfBytes(bytes);
    if (probe.kind == FileKind::IconLibrary) {
        const std::size_t at = offsetof(IconFileHeader, wVersion);
        // wVersion is little-endian: the bytes 0x02 and 0x00 give version 2.
        probe.version = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    }
    return probe;
}

std::string KindText(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing:
        return "no such file";
    case FileKind::Folder:
        return "a folder";
    case FileKind::NotRegular:
        return "a device, not a file";
    case FileKind::Unreadable:
        return "a file that cannot be read";
    case FileKind::Empty:
        return "an empty file";
    case FileKind::Bmp:
        return "a BMP picture";
    case FileKind::Png:
        return "a PNG picture";
    case FileKind::WindowsIcon:
        return "a Windows icon";
    case FileKind::IconLibrary:
        return "a Glyphboard icon library";
    case FileKind::Other:
        break;
    }
    // Other falls through to an empty string.
    return {};
}

bool SameFile(const CString& a, const CString& b)
{
    std::error_code error;
    // With the error-code overload, a missing name sets error instead of throwing, and any error
    // makes the answer false.
    const bool same = fs::equivalent(fs::path(a), fs::path(b), error);
    return !error && same;
}
