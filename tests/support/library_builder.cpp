/*
 * Lays out an icon library as bytes. It writes a file header, then for each IconSpec an icon
 * header, an embedded BMP (14-byte file header, 40-byte info header, palette, rows) and an
 * optional grid, each icon right behind the last. Build records every icon's offsets in an
 * IconLayout, so RowsOf, BitmapBlockOf and GridOf can cut those parts back out for comparison.
 * Fields a reader should not rely on get recognisable filler values. Specs only queue until Build
 * writes them.
 */
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <cstring>

// Rounds up to a multiple of 4: a width of 5 gives 8 and a width of 0 gives 0.
std::size_t RowLength(std::int32_t width) { return (static_cast<std::size_t>(width) + 3) & ~std::size_t(3); }

std::uint32_t PaletteEntries(const IconSpec& spec)
{
    // A nonzero clrUsed wins even when it exceeds 2 to the bitCount. Otherwise up to 8 bits get 2
    // to the bitCount entries (16 at 4 bits) and deeper icons get none.
    if (spec.clrUsed != 0)
        return spec.clrUsed;
    return spec.bitCount <= 8 ? (1u << spec.bitCount) : 0;
}

std::vector<std::uint8_t> PaletteFor(const IconSpec& spec)
{
    // Four bytes per entry, truncated to a byte each; with seed 1 entry 0 reads 20, 25, 30, 35.
    // Icons with the same seed and entry count therefore get identical tables.
    std::vector<std::uint8_t> table(PaletteEntries(spec) * 4);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i * 5 + spec.paletteSeed * 17 + 3);
    return table;
}

namespace {

std::uint8_t PixelAt(const IconSpec& spec, std::size_t row, std::size_t column)
{
    // Padding bytes get values too, because callers run column across the padded row length.
    return static_cast<std::uint8_t>(spec.pixelSeed * 31 + row * 7 + column * 3);
}

template<typename T>
void Put(std::vector<std::uint8_t>& out, std::size_t offset, const T& record)
{
    // No bounds check is made, so the caller must already have sized out to hold the record.
    std::memcpy(out.data() + offset, &record, sizeof(T));
}

} // namespace

LibraryBuilder& LibraryBuilder::Icon(const IconSpec& spec)
{
    // Returns the builder so that calls can be chained.
    m_specs.push_back(spec);
    return *this;
}

LibraryBuilder& LibraryBuilder::Icons(const std::vector<IconSpec>& specs)
{
    m_specs.insert(m_specs.end(), specs.begin(), specs.end());
    return *this;
}

LibraryBuilder& LibraryBuilder::Trailing(std::size_t count)
{
    // That many 0xEE bytes follow the last icon.
    m_trailing = count;
    return *this;
}

LibraryImage LibraryBuilder::Build() const
{
    LibraryImage image;
    auto& out = image.bytes;
    out.assign(sizeof(IconFileHeader), 0);
    // The header starts as filler that is read back into the struct, so every field not set below
    // keeps bytes 0xA0 onward.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(0xA0 + i); // bytes no field gives a meaning
    IconFileHeader header;
    std::memcpy(&header, out.data(), sizeof(header));
    header.wVersion = kLibraryVersion;
    std::memcpy(header.szSignature, kLibrarySignature, sizeof(kLibrarySignature));
    header.nIcons = static_cast<std::int16_t>(m_specs.size());
    header.pFirstIcon = 0x11111111;
    header.pCurrentIcon = 0x22222222;
    header.pLastIcon = 0x33333333;
    // The first icon sits right behind the file header; an empty library stores 0.
    header.dwFirstIconOffset = m_specs.empty() ? 0 : sizeof(IconFileHeader);
    Put(out, 0, header);

    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        const IconSpec& spec = m_specs[i];
        IconLayout layout {};
        layout.headerOffset = out.size();
        layout.bitmapOffset = layout.headerOffset + sizeof(IconHeader);
        std::vector<std::uint8_t> palette = PaletteFor(spec);
        layout.rowBytes = RowLength(spec.width);
        // Heights of zero or below give no rows.
        std::size_t rows = spec.height > 0 ? static_cast<std::size_t>(spec.height) : 0;
        layout.rowsOffset = layout.bitmapOffset + 14 + 40 + palette.size();
        std::size_t bitmapEnd = layout.rowsOffset + layout.rowBytes * rows;
        bool hasGrid = spec.gridWidth != 0 && spec.gridHeight != 0;
        // A grid exists only when both dimensions are nonzero, at 2 bytes per cell. The absolute
        // value keeps negative dimensions countable, so 3 by -2 gives 12 bytes.
        layout.gridBytes = hasGrid ? static_cast<std::size_t>(std::abs(spec.gridWidth * spec.gridHeight * 2)) : 0;
        layout.gridOffset = hasGrid ? bitmapEnd : 0;
        // resize zero-fills the space that the writes below cover.
        out.resize(bitmapEnd + layout.gridBytes);

        IconHeader iconHeader;
        std::memset(&iconHeader, 0x5A, sizeof(iconHeader));
        iconHeader.pNext = 0x44444444;
        // Points at the end of this icon, which is where the next icon header will start.
        iconHeader.dwNextOffset = static_cast<std::uint32_t>(out.size());
        iconHeader.nGridWidth = spec.gridWidth;
        iconHeader.nGridHeight = spec.gridHeight;
        iconHeader.dwBitmapOffset = static_cast<std::uint32_t>(layout.bitmapOffset);
        iconHeader.pGrid = 0x55555555;
        iconHeader.dwGridOffset = static_cast<std::uint32_t>(layout.gridOffset);
        Put(out, layout.headerOffset, iconHeader);

        BITMAPFILEHEADER fileHeader {};
        fileHeader.bfType = kBitmapType;
        // bfSize counts from the info header onward unless bfSizeCountsHeader adds the 14-byte
        // file header. A 4 x 2 8-bit icon gives 40 + 1024 + 8 = 1072.
        fileHeader.bfSize = static_cast<std::uint32_t>(bitmapEnd - layout.bitmapOffset - 14 + (spec.bfSizeCountsHeader ? 14 : 0));
        fileHeader.bfReserved1 = 0x0102;
        fileHeader.bfReserved2 = 0x0304;
        // The rows' offset is measured from the start of the embedded file header.
        fileHeader.bfOffBits = static_cast<std::uint32_t>(14 + 40 + palette.size());
        Put(out, layout.bitmapOffset, fileHeader);

        BITMAPINFOHEADER info {};
        info.biSize = 40;
        info.biWidth = spec.width;
        info.biHeight = spec.height;
        info.biPlanes = 1;
        info.biBitCount = spec.bitCount;
        info.biCompression = spec.compression;
        info.biSizeImage = static_cast<std::uint32_t>(layout.rowBytes * rows);
        info.biXPelsPerMeter = 2835;
        info.biYPelsPerMeter = 2835;
        info.biClrUsed = spec.clrUsed;
        info.biClrImportant = 7;
        Put(out, layout.bitmapOffset + 14, info);
        // An icon without a colour table has no palette to copy (and its
        // empty vector may have no storage to copy from).
        if (!palette.empty())
            std::memcpy(out.data() + layout.bitmapOffset + 54, palette.data(), palette.size());

        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t column = 0; column < layout.rowBytes; ++column)
                out[layout.rowsOffset + row * layout.rowBytes + column] = PixelAt(spec, row, column);
        for (std::size_t cell = 0; cell < layout.gridBytes; ++cell)
            out[layout.gridOffset + cell] = static_cast<std::uint8_t>(0xC0 + cell + i);

        image.icons.push_back(layout);
    }
    // The last icon's link is never followed; make it point nowhere useful.
    if (!m_specs.empty())
        image.IconHeaderOf(m_specs.size() - 1).dwNextOffset = 0xFFFFFFF0;
    out.insert(out.end(), m_trailing, 0xEE);
    return image;
}

std::vector<std::uint8_t> LibraryImage::RowsOf(std::size_t i) const
{
    // biHeight is read back from the bytes, so a test that edits the header changes the slice; a
    // height of zero or below gives an empty slice.
    const IconLayout& layout = icons.at(i);
    BITMAPINFOHEADER info;
    std::memcpy(&info, bytes.data() + layout.bitmapOffset + 14, sizeof(info));
    std::size_t rows = info.biHeight > 0 ? static_cast<std::size_t>(std::int32_t(info.biHeight)) : 0;
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(layout.rowsOffset);
    return { first, first + static_cast<std::ptrdiff_t>(rows * layout.rowBytes) };
}

std::vector<std::uint8_t> LibraryImage::BitmapBlockOf(std::size_t i) const
{
    const IconLayout& layout = icons.at(i);
    BITMAPFILEHEADER fileHeader;
    std::memcpy(&fileHeader, bytes.data() + layout.bitmapOffset, sizeof(fileHeader));
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(layout.bitmapOffset);
    // The slice length comes from bfSize as it is stored: 14 header bytes plus bfSize.
    return { first, first + 14 + static_cast<std::ptrdiff_t>(std::uint32_t(fileHeader.bfSize)) };
}

std::vector<std::uint8_t> LibraryImage::GridOf(std::size_t i) const
{
    const IconLayout& layout = icons.at(i);
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(layout.gridOffset);
    return { first, first + static_cast<std::ptrdiff_t>(layout.gridBytes) };
}

void LibraryImage::Save(const std::string& fileName) const { WriteFileBytes(fileName, bytes); }
