// The floor of each conversion: only the input and output its design needs,
// with plain system calls, for bench/run to time beside quintaro-cli.
//
//   quintaro-bench-floor [--unsynced] to-bmp LIBRARY STRIP_BYTES OUTPUT
//     reads the library whole into fresh memory, composes a strip of
//     STRIP_BYTES from it in fresh memory (one copy of the library's bytes,
//     over again if the strip is larger) and writes it with one call;
//   quintaro-bench-floor [--unsynced] to-ico STRIP LIBRARY OUTPUT
//     copies the library to the output through a 100000-byte buffer, reads
//     the library whole into fresh memory, reads the strip whole, and writes
//     each icon's rows at their offset with one call an icon: straight from
//     the strip when the icon's rows lie there as they lie in the library,
//     else gathered into the library's bytes in memory first.
//
// Each writes its output as the conversions do: beside it, synced, renamed
// over it, and the folder synced. With --unsynced first, it writes the
// output in place instead, so that bench/run can tell what the sync costs.
//
// Left out: the checks of the input, the records as blocks of their own,
// the messages. The libraries are the benchmark's own, so a library that
// does not walk is reported and nothing more.
#include "library/records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

unsigned char* Fresh(std::size_t bytes)
{
    auto* block = static_cast<unsigned char*>(std::malloc(bytes == 0 ? 1 : bytes));
    if (block == nullptr)
        Fail("malloc");
    return block;
}

// The whole file in fresh memory.
unsigned char* ReadWhole(const char* name, std::size_t& bytes)
{
    int fd = ::open(name, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        Fail(name);
    bytes = static_cast<std::size_t>(info.st_size);
    unsigned char* data = Fresh(bytes);
    for (std::size_t done = 0; done < bytes;) {
        ssize_t got = ::read(fd, data + done, bytes - done);
        if (got <= 0)
            Fail(name);
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return data;
}

void WriteAll(int fd, const unsigned char* data, std::size_t bytes, off_t at)
{
    for (std::size_t done = 0; done < bytes;) {
        ssize_t put = ::pwrite(fd, data + done, bytes - done, at + static_cast<off_t>(done));
        if (put <= 0)
            Fail("pwrite");
        done += static_cast<std::size_t>(put);
    }
}

bool g_synced = true;

// The name the output is written under until it is finished.
std::string Beside(const char* name) { return std::string(name) + ".floor-temporary"; }

int CreateOutput(const char* name)
{
    int fd = ::open(g_synced ? Beside(name).c_str() : name, O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        Fail(name);
    return fd;
}

// What the conversions do to finish an output: sync, rename, sync the folder.
void FinishOutput(int fd, const char* name)
{
    if (g_synced && ::fsync(fd) != 0)
        Fail("fsync");
    ::close(fd);
    if (!g_synced)
        return;
    if (::rename(Beside(name).c_str(), name) != 0)
        Fail("rename");
    std::string folder(name);
    std::string::size_type slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0 || ::fsync(folderFd) != 0)
        Fail(folder.c_str());
    ::close(folderFd);
}

int ToBmp(const char* library, std::size_t stripBytes, const char* output)
{
    std::size_t bytes = 0;
    unsigned char* data = ReadWhole(library, bytes);
    unsigned char* strip = Fresh(stripBytes);
    for (std::size_t done = 0; done < stripBytes && bytes > 0;) {
        std::size_t part = std::min(bytes, stripBytes - done);
        std::memcpy(strip + done, data, part);
        done += part;
    }
    int fd = CreateOutput(output);
    WriteAll(fd, strip, stripBytes, 0);
    FinishOutput(fd, output);
    std::free(strip);
    std::free(data);
    return 0;
}

template<typename T>
const T& At(const unsigned char* data, std::size_t bytes, std::uint64_t offset)
{
    if (offset > bytes || sizeof(T) > bytes - offset) {
        std::fprintf(stderr, "a record beyond the file\n");
        std::exit(1);
    }
    return *reinterpret_cast<const T*>(data + offset);
}

std::uint32_t PaletteBytes(const BITMAPINFOHEADER& info)
{
    std::uint32_t colours = info.biClrUsed != 0 ? std::uint32_t(info.biClrUsed) : info.biBitCount <= 8 ? 1u << info.biBitCount : 0;
    return colours * 4;
}

std::uint32_t RowLength(std::int32_t width) { return (static_cast<std::uint32_t>(width) + 3) & ~3u; }

int ToIco(const char* stripName, const char* library, const char* output)
{
    int out = CreateOutput(output);
    int in = ::open(library, O_RDONLY);
    if (in < 0)
        Fail(library);
    unsigned char* buffer = Fresh(100000);
    for (off_t at = 0;;) {
        ssize_t got = ::read(in, buffer, 100000);
        if (got < 0)
            Fail("read");
        WriteAll(out, buffer, static_cast<std::size_t>(got), at);
        at += got;
        if (got < 100000)
            break;
    }
    std::free(buffer);
    ::close(in);

    std::size_t bytes = 0, stripBytes = 0;
    unsigned char* data = ReadWhole(library, bytes);
    unsigned char* strip = ReadWhole(stripName, stripBytes);
    const auto& stripFile = At<BITMAPFILEHEADER>(strip, stripBytes, 0);
    const auto& stripInfo = At<BITMAPINFOHEADER>(strip, stripBytes, sizeof(BITMAPFILEHEADER));
    const std::uint32_t stripRow = RowLength(stripInfo.biWidth);
    std::uint64_t stripAt = stripFile.bfOffBits;

    const auto& header = At<IconFileHeader>(data, bytes, 0);
    std::uint32_t iconAt = header.dwFirstIconOffset;
    for (int i = 0; i < header.nIcons; ++i) {
        const auto& icon = At<IconHeader>(data, bytes, iconAt);
        const std::uint64_t infoAt = std::uint64_t(icon.dwBitmapOffset) + sizeof(BITMAPFILEHEADER);
        const auto& info = At<BITMAPINFOHEADER>(data, bytes, infoAt);
        const std::uint64_t rowsAt = infoAt + sizeof(BITMAPINFOHEADER) + PaletteBytes(info);
        const std::uint32_t row = RowLength(info.biWidth);
        const std::uint64_t rows = info.biHeight > 0 ? std::uint64_t(info.biHeight) : 0;
        if (rowsAt + row * rows > bytes || stripAt + stripRow * rows > stripBytes) {
            std::fprintf(stderr, "icon %d beyond its file\n", i);
            return 1;
        }
        if (row == stripRow) {
            WriteAll(out, strip + stripAt, row * rows, static_cast<off_t>(rowsAt));
        } else {
            for (std::uint64_t r = 0; r < rows; ++r)
                std::memcpy(data + rowsAt + r * row, strip + stripAt + r * stripRow, row);
            WriteAll(out, data + rowsAt, row * rows, static_cast<off_t>(rowsAt));
        }
        stripAt += stripRow * rows;
        iconAt = icon.dwNextOffset;
    }
    FinishOutput(out, output);
    std::free(strip);
    std::free(data);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--unsynced") {
        g_synced = false;
        --argc;
        ++argv;
    }
    if (argc == 5 && std::string(argv[1]) == "to-bmp")
        return ToBmp(argv[2], std::strtoull(argv[3], nullptr, 10), argv[4]);
    if (argc == 5 && std::string(argv[1]) == "to-ico")
        return ToIco(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: %s [--unsynced] to-bmp LIBRARY STRIP_BYTES OUTPUT | to-ico STRIP LIBRARY OUTPUT\n", argv[0]);
    return 2;
}
