#include "convert/strict_strip_reader.h"

#include "convert/strip_size_check.h"
#include "library/dib.h"

#include <climits>

namespace conversion {

namespace {

// The image buffer holds this much beyond the strip's pixel rows.
constexpr std::uint64_t kImageBufferSlack = 100;

StripRefusal ReadHeaders(CFile& strip, BITMAPINFOHEADER& info)
{
    BITMAPFILEHEADER fileHeader;
    if (strip.Read(&fileHeader, sizeof(fileHeader)) < sizeof(fileHeader))
        return Refuse(StripRefusalCause::FileHeaderShort);
    if (strip.Read(&info, sizeof(info)) < sizeof(info))
        return Refuse(StripRefusalCause::InfoHeaderShort);
    if (info.biSize > sizeof(BITMAPINFOHEADER))
        return Refuse(StripRefusalCause::NotMadeByThisUtility);
    // A shorter header would be misread as the 40-byte one.
    if (info.biSize != sizeof(BITMAPINFOHEADER))
        return Refuse(StripRefusalCause::OlderInfoHeader);
    if (info.biBitCount != 8 || info.biCompression != BI_RGB)
        return Refuse(StripRefusalCause::NotUncompressed8Bit);
    if (info.biHeight <= 0 || info.biWidth < 0)
        return Refuse(StripRefusalCause::TopDownOrNoRows);
    return {};
}

// Reads the colour table and the rows behind it into `picture`.
StripRefusal ReadTableAndRows(CFile& strip, const StripLayout& shape, StripPicture& picture)
{
    // Rows the file cannot hold would fail their read; finding that out
    // first keeps a hostile header from costing gigabytes of memory.
    std::uint64_t rowsStart = strip.GetPosition() + shape.paletteBytes;
    std::uint64_t stripLength = strip.GetLength();
    if (rowsStart > stripLength || shape.imageBytes > stripLength - rowsStart || shape.imageBytes > UINT32_MAX)
        return Refuse(StripRefusalCause::RowsShort);

    std::vector<unsigned char> table(shape.paletteBytes);
    if (strip.Read(table.data(), static_cast<UINT>(table.size())) < table.size())
        return Refuse(StripRefusalCause::RowsShort);
    picture.pixels.reset(static_cast<unsigned char*>(HeapAllocate(static_cast<SIZE_T>(shape.imageBytes + kImageBufferSlack))));
    if (!picture.pixels)
        return Refuse(StripRefusalCause::NoMemory);
    picture.rows = picture.pixels.get();
    if (strip.Read(picture.pixels.get(), static_cast<UINT>(shape.imageBytes)) < shape.imageBytes)
        return Refuse(StripRefusalCause::RowsShort);
    picture.table = ColoursOfTable(table.data(), table.size());
    return {};
}

} // namespace

StripRefusal ReadStripStrictly(CFile& strip, const StripLayout& needed, StripPicture& picture)
{
    BITMAPINFOHEADER info;
    if (StripRefusal refusal = ReadHeaders(strip, info))
        return refusal;
    // Both below 2^31: the layout's products cannot wrap.
    StripLayout shape = LayoutOf(std::uint64_t(std::int32_t(info.biWidth)), std::uint64_t(std::int32_t(info.biHeight)), DibPaletteBytes(&info));
    if (StripRefusal refusal = CheckStripSize(shape.width, shape.height, needed))
        return refusal;
    if (StripRefusal refusal = ReadTableAndRows(strip, shape, picture))
        return refusal;
    picture.width = shape.width;
    picture.height = shape.height;
    picture.stride = shape.width;
    picture.indexed = true;
    picture.form = "BMP, 40-byte header, 8 bits per pixel, uncompressed";
    return {};
}

} // namespace conversion
