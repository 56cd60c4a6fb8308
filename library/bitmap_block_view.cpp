/*
 * Locates the parts of a loaded IconBitmap block, taking its length from bfSize and each part's
 * offset from the headers. Part hands a part out only when it lies inside the block.
 */
#include "library/bitmap_block_view.h"

#include "library/dib.h"

namespace {

constexpr std::uint64_t kFileHeaderBytes = sizeof(BITMAPFILEHEADER);

} // namespace

BitmapBlockView::BitmapBlockView(unsigned char* block)
    : m_block(block)
{
    // Widened before adding, so the largest bfSize gives a length of 14 + 2^32 - 1, which fits in
    // 64 bits.
    m_length = kFileHeaderBytes + std::uint32_t(FileHeader()->bfSize);
}

BITMAPINFOHEADER* BitmapBlockView::InfoHeader() const
{
    if (m_length < kFileHeaderBytes + sizeof(BITMAPINFOHEADER))
        return nullptr;
    return reinterpret_cast<BITMAPINFOHEADER*>(m_block + kFileHeaderBytes);
}

std::optional<std::span<unsigned char>> BitmapBlockView::Part(std::uint64_t offset, std::uint64_t bytes) const
{
    // Offsets stay below 2^33, so neither comparison can wrap in 64 bits.
    if (offset > m_length || bytes > m_length - offset)
        return std::nullopt;
    return std::span<unsigned char>(m_block + offset, static_cast<std::size_t>(bytes));
}

std::optional<std::span<unsigned char>> BitmapBlockView::ColourTable() const
{
    const BITMAPINFOHEADER* info = InfoHeader();
    if (info == nullptr)
        return std::nullopt;
    // The table begins biSize bytes after the information header starts, so a 40-byte header puts
    // it at offset 54 and a larger biSize moves it further along.
    return Part(kFileHeaderBytes + std::uint32_t(info->biSize), DibPaletteBytes(info));
}

std::optional<std::span<unsigned char>> BitmapBlockView::Rows(std::uint64_t bytes) const
{
    const BITMAPINFOHEADER* info = InfoHeader();
    if (info == nullptr)
        return std::nullopt;
    // The rows begin where the colour table ends, e.g. 54 + 1024 = 1078 for a 40-byte header
    // followed by a 256-entry table.
    return Part(kFileHeaderBytes + std::uint32_t(info->biSize) + DibPaletteBytes(info), bytes);
}
