/*
 * Builds a BMP file of the fixed 5 x 3 test picture in whatever layout a BmpSpec asks for. IndexAt
 * and ColourOf define the picture, and Rows lays out its uncompressed pixel rows. MakeBmp writes
 * the file header, a core or extended info header, any bit-field masks and the colour table, then
 * the rows or the spec's RLE stream. Put16 and Put32 write little-endian values through
 * vector::at, so a write past the end throws std::out_of_range.
 */
#include "tests/support/bmp_builder.h"

#include <algorithm>

namespace bmp_builder {

// The modulus is 2 to the power min(bitCount, 4), so there are never more than 16 indices at any
// depth; for x=4, y=2 this gives 10 % 2 = 0 at 1 bit and 10 % 16 = 10 at 4 bits or more.
std::uint8_t IndexAt(std::uint32_t x, std::uint32_t y, unsigned bitCount)
{
    return static_cast<std::uint8_t>((x + 3 * y) % (1u << std::min(bitCount, 4u)));
}

// Each index below 16 gets a distinct colour; index 2 gives red 32, green 239, blue 7. Larger
// palette indices wrap through the byte casts.
Colour ColourOf(std::uint8_t index)
{
    return { static_cast<std::uint8_t>(index * 16), static_cast<std::uint8_t>(255 - index * 8), static_cast<std::uint8_t>(index * 3 + 1) };
}

void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

// Low half first, so the four bytes land in little-endian order.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// The pixel data of an uncompressed picture, bottom row first unless
// top-down; the fourth byte of 32-bit pixels is 0x11 unless an alpha mask
// gives it a meaning.
namespace {

Bytes Rows(const BmpSpec& spec)
{
    // Each row is padded to whole 32-bit words: 5 pixels at 4 bits take (20 + 31) / 32 * 4 = 4
    // bytes, and at 24 bits they take 16.
    std::size_t rowBytes = (kWidth * spec.bitCount + 31) / 32 * 4;
    Bytes rows(rowBytes * kHeight, 0);
    for (std::uint32_t stored = 0; stored < kHeight; ++stored) {
        // When stored bottom-up, stored row 0 holds picture row 2.
        std::uint32_t y = spec.topDown ? stored : kHeight - 1 - stored;
        std::uint8_t* row = rows.data() + stored * rowBytes;
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            std::uint8_t index = IndexAt(x, y, spec.bitCount);
            Colour c = ColourOf(index);
            if (spec.bitCount <= 8) {
                unsigned perByte = 8 / spec.bitCount;
                // Indices are packed from the high bits down, which relies on the row starting
                // zeroed: at 4 bits pixel 0 shifts by 4 and pixel 1 by 0, at 1 bit pixel 0 shifts
                // by 7, and at 8 bits the shift is 0.
                row[x / perByte] = static_cast<std::uint8_t>(row[x / perByte] | index << (8 - spec.bitCount * (x % perByte + 1)));
            } else if (spec.bitCount == 16) { // 5-6-5 bit fields
                std::uint32_t v = (c.red >> 3) << 11 | (c.green >> 2) << 5 | (c.blue >> 3);
                Put16(rows, stored * rowBytes + 2 * x, v);
            } else if (spec.bitCount == 24) {
                // 24-bit pixels store blue first.
                row[3 * x] = c.blue;
                row[3 * x + 1] = c.green;
                row[3 * x + 2] = c.red;
            } else {
                // Every bit count not handled above lands here. As a little-endian word this
                // stores blue, green, red, then the alpha byte.
                Put32(rows, stored * rowBytes + 4 * x, std::uint32_t(spec.masks[3] != 0 ? 0x80 : 0x11) << 24 | c.red << 16 | c.green << 8 | c.blue);
            }
        }
    }
    return rows;
}

} // namespace

Bytes MakeBmp(const BmpSpec& spec)
{
    // A 12-byte core header has 16-bit size fields and 3-byte table entries.
    const bool core = spec.headerBytes == 12;
    const std::size_t entries = spec.bitCount <= 8 ? std::size_t(1) << spec.bitCount : 0;
    const std::size_t entryBytes = core ? 3 : 4;
    // With a 40-byte header and compression 3, the three masks follow the header and push the
    // table back 12 bytes; larger headers hold the masks inside themselves at the same offset 54.
    const bool masksBehind = spec.headerBytes == 40 && spec.compression == 3;
    const std::size_t tableAt = 14 + spec.headerBytes + (masksBehind ? 12 : 0);
    // For example, 8 bits with a 40-byte header puts the table at 54 and 256 * 4 bytes of it
    // before the rows, so the rows start at 1078 plus the gap.
    const std::size_t rowsAt = tableAt + entries * entryBytes + spec.gapBeforeRows;
    Bytes rows = spec.compression == 1 || spec.compression == 2 ? spec.rleStream : Rows(spec);
    // The buffer is filled with 0xEE and then zeroed only up to the gap, so just the gap bytes
    // keep 0xEE. Header fields and fourth table bytes that are never written stay zero.
    Bytes b(rowsAt + rows.size(), 0xEE);
    std::fill(b.begin(), b.begin() + std::ptrdiff_t(rowsAt - spec.gapBeforeRows), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(rowsAt));
    Put32(b, 14, spec.headerBytes);
    if (core) {
        Put16(b, 18, kWidth);
        Put16(b, 20, kHeight);
        Put16(b, 22, 1);
        Put16(b, 24, spec.bitCount);
    } else {
        Put32(b, 18, kWidth);
        // A top-down picture stores its height as negative, here the two's complement of -3.
        Put32(b, 22, spec.topDown ? std::uint32_t(-std::int32_t(kHeight)) : kHeight);
        Put16(b, 26, 1);
        Put16(b, 28, spec.bitCount);
        Put32(b, 30, spec.compression);
        Put32(b, 34, static_cast<std::uint32_t>(rows.size()));
        Put32(b, 38, 2835);
        Put32(b, 42, 2835);
        // A fourth (alpha) mask is written only for headers of 56 bytes or more.
        if (spec.compression == 3)
            for (int i = 0; i < (spec.headerBytes >= 56 ? 4 : 3); ++i)
                Put32(b, 54 + 4 * std::size_t(i), spec.masks[i]);
    }
    for (std::size_t i = 0; i < entries; ++i) {
        Colour c = ColourOf(static_cast<std::uint8_t>(i));
        b[tableAt + i * entryBytes] = c.blue;
        b[tableAt + i * entryBytes + 1] = c.green;
        b[tableAt + i * entryBytes + 2] = c.red;
    }
    std::copy(rows.begin(), rows.end(), b.begin() + std::ptrdiff_t(rowsAt));
    return b;
}


Bytes Rle8Stream() { return { 2, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 0, 3, 5, 0, 0, 5, 6, 0, 1 }; }

Bytes Rle4Stream() { return { 5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 5, 0x99, 0, 1 }; }

const std::uint8_t kRle8Indices[kHeight][kWidth] = { { 6, 6, 6, 6, 6 }, { 0, 0, 5, 5, 5 }, { 1, 1, 2, 3, 4 } };
const std::uint8_t kRle4Indices[kHeight][kWidth] = { { 9, 9, 9, 9, 9 }, { 3, 4, 5, 6, 7 }, { 1, 2, 1, 2, 1 } };

} // namespace bmp_builder
