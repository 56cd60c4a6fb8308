#include "strip_formats/bmp_layout.h"

#include "library/records.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace conversion {

namespace {

struct BITMAPCOREHEADER {
    le32 bcSize;
    le16 bcWidth;
    le16 bcHeight;
    le16 bcPlanes;
    le16 bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);

constexpr std::uint64_t kFileHeaderBytes = sizeof(BITMAPFILEHEADER);
// Pixels per metre beyond this (some 25000 per inch) are no real picture's.
constexpr std::int32_t kLargestDensity = 1000000;

// Copies the record at `offset` when the file holds it.
template<typename T>
bool ReadAt(std::span<const unsigned char> file, std::uint64_t offset, T& record)
{
    if (offset > file.size() || sizeof(T) > file.size() - offset)
        return false;
    std::memcpy(&record, file.data() + offset, sizeof(T));
    return true;
}

bool ValidForm(const BmpLayout& layout)
{
    switch (layout.compression) {
    case BI_RGB:
        return layout.bitCount == 1 || layout.bitCount == 2 || layout.bitCount == 4 || layout.bitCount == 8
            || layout.bitCount == 16 || layout.bitCount == 24 || layout.bitCount == 32;
    case BI_RLE8:
        return layout.bitCount == 8 && !layout.topDown;
    case BI_RLE4:
        return layout.bitCount == 4 && !layout.topDown;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        return layout.bitCount == 16 || layout.bitCount == 32;
    default:
        return false;
    }
}

// Each colour mask must be one run of bits inside the pixel; no two may
// share a bit. Alpha may be absent.
bool ValidMasks(const BmpLayout& layout)
{
    std::uint64_t pixelBits = (std::uint64_t(1) << layout.bitCount) - 1;
    std::uint32_t seen = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t mask = layout.masks[i];
        if (mask == 0) {
            if (i < 3)
                return false;
            continue;
        }
        // In 64 bits, so that a run of all 32 bits does not wrap at + 1.
        std::uint64_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0 || (mask & ~pixelBits) != 0 || (mask & seen) != 0)
            return false;
        seen |= mask;
    }
    return true;
}

// False when the file ends before its masks do.
bool ReadMasks(std::span<const unsigned char> file, BmpLayout& layout)
{
    if (layout.compression == BI_BITFIELDS || layout.compression == BI_ALPHABITFIELDS) {
        // Behind a 40-byte header, or inside a longer one.
        int count = layout.compression == BI_ALPHABITFIELDS || layout.headerBytes >= 56 ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            le32 mask {};
            if (!ReadAt(file, kFileHeaderBytes + 40 + 4 * i, mask))
                return false;
            layout.masks[i] = mask;
        }
    } else if (layout.bitCount == 16) {
        std::uint32_t masks[] = { 0x7C00, 0x03E0, 0x001F, 0 };
        std::copy(std::begin(masks), std::end(masks), layout.masks);
    } else if (layout.bitCount == 32) {
        // Without an alpha mask the fourth byte means nothing.
        std::uint32_t masks[] = { 0xFF0000, 0x00FF00, 0x0000FF, 0 };
        std::copy(std::begin(masks), std::end(masks), layout.masks);
    }
    return true;
}

StripRefusal ReadCoreHeader(std::span<const unsigned char> file, BmpLayout& layout)
{
    BITMAPCOREHEADER core;
    if (!ReadAt(file, kFileHeaderBytes, core))
        return RefuseDamaged("its header is cut short");
    if (core.bcPlanes != 1)
        return RefuseDamaged("its plane count is not 1");
    layout.width = core.bcWidth;
    layout.height = core.bcHeight;
    layout.bitCount = core.bcBitCount;
    layout.entryBytes = 3;
    if (layout.bitCount == 16 || layout.bitCount == 32 || !ValidForm(layout))
        return RefuseDamaged("its bit count is not one a BMP picture can have");
    if (layout.Indexed())
        layout.tableEntries = std::uint64_t(1) << layout.bitCount;
    return {};
}

StripRefusal ReadInfoHeader(std::span<const unsigned char> file, BmpLayout& layout)
{
    BITMAPINFOHEADER info;
    if (!ReadAt(file, kFileHeaderBytes, info) || layout.headerBytes > file.size() - kFileHeaderBytes)
        return RefuseDamaged("its header is cut short");
    // A width of 0 is the strip of icons that have no columns.
    if (info.biWidth < 0 || info.biHeight == 0 || info.biHeight == INT32_MIN)
        return RefuseDamaged("its width or height is not a size");
    if (info.biPlanes != 1)
        return RefuseDamaged("its plane count is not 1");
    if (std::abs(std::int64_t(std::int32_t(info.biXPelsPerMeter))) > kLargestDensity
        || std::abs(std::int64_t(std::int32_t(info.biYPelsPerMeter))) > kLargestDensity)
        return RefuseDamaged("its resolution is beyond any real picture's");
    layout.width = std::uint64_t(std::int32_t(info.biWidth));
    layout.topDown = info.biHeight < 0;
    layout.height = std::uint64_t(std::abs(std::int64_t(std::int32_t(info.biHeight))));
    layout.bitCount = info.biBitCount;
    layout.compression = info.biCompression;
    if (!ValidForm(layout))
        return RefuseDamaged("its bit count and compression are not a form this utility reads");
    if (!ReadMasks(file, layout))
        return RefuseDamaged("its colour masks are cut short");
    if (layout.bitCount != 24 && !layout.Indexed() && !ValidMasks(layout))
        return RefuseDamaged("its colour masks are empty, overlap or are not one run of bits");
    std::uint32_t used = info.biClrUsed;
    layout.tableEntries = used != 0 ? used : layout.Indexed() ? std::uint64_t(1) << layout.bitCount : 0;
    // An image size beyond the file's end: the file was cut.
    if (info.biSizeImage != 0 && layout.rowsOffset <= file.size() && info.biSizeImage > file.size() - layout.rowsOffset)
        return RefuseDamaged("it is shorter than its header says");
    return {};
}

bool KnownHeaderSize(std::uint32_t bytes)
{
    const std::uint32_t sizes[] = { 12, 40, 52, 56, 108, 124 };
    return std::find(std::begin(sizes), std::end(sizes), bytes) != std::end(sizes);
}

// The colour table follows the header, and the masks behind a 40-byte one.
StripRefusal PlaceTable(std::span<const unsigned char> file, BmpLayout& layout)
{
    layout.tableOffset = kFileHeaderBytes + layout.headerBytes;
    if (layout.headerBytes == 40 && layout.compression == BI_BITFIELDS)
        layout.tableOffset += 12;
    if (layout.headerBytes == 40 && layout.compression == BI_ALPHABITFIELDS)
        layout.tableOffset += 16;
    // The core form gives no count: the table ends where the rows begin.
    if (layout.entryBytes == 3 && layout.rowsOffset > layout.tableOffset)
        layout.tableEntries = std::min(layout.tableEntries, (layout.rowsOffset - layout.tableOffset) / 3);
    if (layout.tableOffset > file.size() || layout.tableEntries > (file.size() - layout.tableOffset) / layout.entryBytes)
        return RefuseDamaged("its colour table runs past the end of the file");
    if (layout.rowsOffset < layout.tableOffset || layout.rowsOffset > file.size())
        return RefuseDamaged("its pixel data does not begin where a BMP's can");
    // Only the entries a pixel can reach matter.
    if (layout.Indexed())
        layout.tableEntries = std::min(layout.tableEntries, std::uint64_t(1) << layout.bitCount);
    layout.dataBytes = file.size() - layout.rowsOffset;
    return {};
}

} // namespace

StripRefusal ReadBmpLayout(std::span<const unsigned char> file, BmpLayout& layout)
{
    BITMAPFILEHEADER fileHeader;
    le32 headerBytes;
    if (!ReadAt(file, 0, fileHeader) || !ReadAt(file, kFileHeaderBytes, headerBytes))
        return RefuseDamaged("its header is cut short");
    if (fileHeader.bfSize > file.size())
        return RefuseDamaged("it is shorter than its header says");
    layout.headerBytes = headerBytes;
    layout.rowsOffset = fileHeader.bfOffBits;
    if (!KnownHeaderSize(layout.headerBytes))
        return RefuseDamaged("its information header is of a size no BMP form has");
    StripRefusal refusal = layout.headerBytes == 12 ? ReadCoreHeader(file, layout) : ReadInfoHeader(file, layout);
    if (refusal)
        return refusal;
    return PlaceTable(file, layout);
}

} // namespace conversion
