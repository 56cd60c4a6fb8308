#include "strip_formats/bmp_decoder.h"

#include "strip_formats/bmp_layout.h"
#include "convert/packed_indices.h"
#include "convert/strip_size_check.h"

#include <bit>
#include <string>

namespace conversion {

namespace {

using Bytes = std::span<const unsigned char>;

// The picture's row for the file's `stored` row: a picture keeps row 0 at
// the bottom, as a bottom-up file stores it.
unsigned char* PictureRow(StripPicture& picture, const BmpLayout& layout, std::uint64_t stored)
{
    std::uint64_t row = layout.topDown ? layout.height - 1 - stored : stored;
    return picture.pixels.get() + row * picture.stride;
}

std::uint32_t LittleEndianAt(const unsigned char* bytes, unsigned count)
{
    std::uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i)
        value |= std::uint32_t(bytes[i]) << (8 * i);
    return value;
}

// The bits of `mask` in `pixel`, scaled to 0-255; `absent` when there is
// no mask.
unsigned char Channel(std::uint32_t pixel, std::uint32_t mask, unsigned char absent)
{
    if (mask == 0)
        return absent;
    std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    std::uint64_t largest = mask >> std::countr_zero(mask);
    // Scaled down as Pillow and most readers do, without rounding.
    return static_cast<unsigned char>(value * 255 / largest);
}

void UnpackColourRow(const unsigned char* source, const BmpLayout& layout, unsigned char* row)
{
    const unsigned bytes = layout.bitCount / 8;
    for (std::uint64_t x = 0; x < layout.width; ++x) {
        const unsigned char* at = source + x * bytes;
        unsigned char* out = row + 4 * x;
        if (layout.bitCount == 24) {
            out[0] = at[0];
            out[1] = at[1];
            out[2] = at[2];
            out[3] = 255;
            continue;
        }
        std::uint32_t pixel = LittleEndianAt(at, bytes);
        out[0] = Channel(pixel, layout.masks[2], 0);
        out[1] = Channel(pixel, layout.masks[1], 0);
        out[2] = Channel(pixel, layout.masks[0], 0);
        out[3] = Channel(pixel, layout.masks[3], 255);
    }
}

// Bytes from one stored row to the next; refuses a file that holds fewer
// rows than its header says.
StripRefusal MeasureStoredRows(const BmpLayout& layout, std::uint64_t& rowBytes)
{
    // The width is below 2^32, so a row is below 2^35 bytes; comparing by
    // division keeps rows x height from wrapping. Rows of no pixels take no
    // bytes at all.
    rowBytes = (layout.width * layout.bitCount + 31) / 32 * 4;
    if (rowBytes > 0 && layout.height > layout.dataBytes / rowBytes)
        return RefuseDamaged("its pixel rows are cut short");
    return {};
}

// The strip's own form, which most paint programs keep too: a byte a pixel,
// uncompressed, bottom-up. Its rows are stored as the picture keeps them.
bool StoresRowsAsThePicture(const BmpLayout& layout)
{
    return layout.bitCount == 8 && layout.compression == BI_RGB && !layout.topDown;
}

// Lets the picture refer to the rows where the file holds them.
StripRefusal ReferToStoredRows(Bytes file, const BmpLayout& layout, StripPicture& picture)
{
    std::uint64_t rowBytes = 0;
    if (StripRefusal refusal = MeasureStoredRows(layout, rowBytes))
        return refusal;
    picture.stride = rowBytes;
    picture.rows = file.data() + layout.rowsOffset;
    return {};
}

StripRefusal DecodeUncompressed(Bytes file, const BmpLayout& layout, StripPicture& picture)
{
    std::uint64_t rowBytes = 0;
    if (StripRefusal refusal = MeasureStoredRows(layout, rowBytes))
        return refusal;
    const unsigned char* data = file.data() + layout.rowsOffset;
    for (std::uint64_t stored = 0; stored < layout.height; ++stored) {
        const unsigned char* source = data + stored * rowBytes;
        if (layout.Indexed())
            UnpackIndices(source, layout.bitCount, layout.width, PictureRow(picture, layout, stored));
        else
            UnpackColourRow(source, layout, PictureRow(picture, layout, stored));
    }
    return {};
}

// Runs of RLE8 and RLE4 over a bottom-up picture. Pixels it skips keep
// index 0. A run, a literal or a jump that reaches past the picture is a
// damaged file; a stream that ends before its end-of-picture mark gives
// what it holds.
class RunLengthDecoder {
public:
    RunLengthDecoder(Bytes data, const BmpLayout& layout, StripPicture& picture)
        : m_data(data), m_layout(layout), m_picture(picture), m_four(layout.compression == BI_RLE4)
    {
    }

    StripRefusal Decode()
    {
        while (m_at + 2 <= m_data.size()) {
            unsigned count = m_data[m_at];
            unsigned value = m_data[m_at + 1];
            m_at += 2;
            if (count > 0) {
                if (!Run(count, value))
                    return RefuseDamaged("a run of its compressed rows reaches past the picture");
                continue;
            }
            if (value == 0) { // end of line
                m_x = 0;
                ++m_y;
            } else if (value == 1) { // end of picture
                return {};
            } else if (value == 2) {
                if (!Jump())
                    return RefuseDamaged("a jump in its compressed rows reaches past the picture");
            } else if (!Literal(value)) {
                return RefuseDamaged("a run of its compressed rows reaches past the picture");
            }
        }
        return {};
    }

private:
    bool Fits(unsigned count) const { return m_y < m_layout.height && count <= m_layout.width - m_x; }

    unsigned char* Row() { return m_picture.pixels.get() + m_y * m_picture.stride; }

    bool Run(unsigned count, unsigned value)
    {
        if (!Fits(count))
            return false;
        unsigned char* row = Row();
        for (unsigned i = 0; i < count; ++i)
            row[m_x + i] = static_cast<unsigned char>(m_four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
        m_x += count;
        return true;
    }

    bool Literal(unsigned count)
    {
        std::size_t bytes = m_four ? (count + 1) / 2 : count;
        if (!Fits(count) || bytes > m_data.size() - m_at)
            return false;
        unsigned char* row = Row();
        for (unsigned i = 0; i < count; ++i) {
            unsigned byte = m_data[m_at + (m_four ? i / 2 : i)];
            row[m_x + i] = static_cast<unsigned char>(m_four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte);
        }
        m_x += count;
        m_at += bytes + bytes % 2; // literals keep the stream on 2-byte steps
        return true;
    }

    bool Jump()
    {
        if (m_data.size() - m_at < 2)
            return false;
        m_x += m_data[m_at];
        m_y += m_data[m_at + 1];
        m_at += 2;
        return m_x <= m_layout.width && m_y <= m_layout.height;
    }

    Bytes m_data;
    const BmpLayout& m_layout;
    StripPicture& m_picture;
    bool m_four;
    std::size_t m_at = 0;
    std::uint64_t m_x = 0;
    std::uint64_t m_y = 0;
};

void ReadTable(Bytes file, const BmpLayout& layout, StripPicture& picture)
{
    picture.table.resize(layout.tableEntries);
    for (std::size_t i = 0; i < picture.table.size(); ++i) {
        const unsigned char* entry = file.data() + layout.tableOffset + i * layout.entryBytes;
        picture.table[i] = { entry[2], entry[1], entry[0] };
    }
}

std::string FormOf(const BmpLayout& layout)
{
    const char* compression = layout.compression == BI_RLE8 ? "RLE8"
        : layout.compression == BI_RLE4                     ? "RLE4"
        : layout.compression == BI_RGB                      ? "uncompressed"
                                                            : "bit fields";
    return "BMP, " + std::to_string(layout.headerBytes) + "-byte header, " + std::to_string(layout.bitCount) + " bits per pixel, "
        + compression + (layout.topDown ? ", top-down" : "");
}

} // namespace

StripRefusal DecodeBmp(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    BmpLayout layout;
    if (StripRefusal refusal = ReadBmpLayout(file, layout))
        return refusal;
    const bool inPlace = StoresRowsAsThePicture(layout);
    const unsigned bytesPerPixel = layout.Indexed() ? 1 : 4;
    if (StripRefusal refusal = inPlace ? AdmitPictureSize(layout.width, layout.height, bytesPerPixel, needed, picture)
                                       : AdmitPicture(layout.width, layout.height, bytesPerPixel, needed, picture))
        return refusal;
    if (layout.Indexed())
        ReadTable(file, layout, picture);
    StripRefusal refusal = layout.RunLength()
        ? RunLengthDecoder(file.subspan(static_cast<std::size_t>(layout.rowsOffset)), layout, picture).Decode()
        : inPlace ? ReferToStoredRows(file, layout, picture)
                  : DecodeUncompressed(file, layout, picture);
    if (!refusal && layout.Indexed())
        refusal = CheckIndicesWithinTable(picture, "colour table");
    picture.form = FormOf(layout);
    return refusal;
}

} // namespace conversion
