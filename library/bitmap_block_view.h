// A bounds-checked view of an IconBitmap block as the reader holds it: the
// 14-byte file header, then bfSize bytes from the file. The bytes come from
// an untrusted file, so each part is checked against the block's length
// before it is handed out. Both the conversions and the command line's
// report see a block through it.
#pragma once

#include "library/records.h"

#include <cstdint>
#include <optional>
#include <span>

class BitmapBlockView {
public:
    // The reader never keeps a block shorter than its file header.
    explicit BitmapBlockView(unsigned char* block);

    // 14 + bfSize.
    std::uint64_t Length() const { return m_length; }
    BITMAPFILEHEADER* FileHeader() const { return reinterpret_cast<BITMAPFILEHEADER*>(m_block); }
    // The information header at offset 14, or nullptr when the block is too
    // short for its 40 bytes.
    BITMAPINFOHEADER* InfoHeader() const;
    // The colour table, where the conversions take it from: biSize bytes
    // behind the start of the information header. Empty when there is no
    // information header or the table runs past the end of the block.
    std::optional<std::span<unsigned char>> ColourTable() const;
    // `bytes` of rows right behind the colour table, as DibBitsPointer
    // finds them; empty when they run past the end of the block.
    std::optional<std::span<unsigned char>> Rows(std::uint64_t bytes) const;

private:
    // `bytes` from `offset`, when the block holds them.
    std::optional<std::span<unsigned char>> Part(std::uint64_t offset, std::uint64_t bytes) const;

    unsigned char* m_block;
    std::uint64_t m_length;
};
