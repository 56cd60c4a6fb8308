/*
 * Checks one loaded IconBitmap block through BitmapBlockView and, when its header, colour table
 * and rows all lie inside it in the uncompressed 8-bit form, records where each lies in an
 * IconImage.
 */
#include "convert/icon_image.h"

#include "library/bitmap_block_view.h"
#include "library/dib.h"

namespace conversion {

IconImageProblem DescribeIconImage(unsigned char* block, IconImage& image)
{
    BitmapBlockView view(block);
    BITMAPINFOHEADER* info = view.InfoHeader();
    if (info == nullptr)
        return IconImageProblem::BlockTooShort;
    // A negative width or height (a top-down bitmap) is refused here, so the values cast below are
    // never negative.
    if (info->biSize != sizeof(BITMAPINFOHEADER) || info->biBitCount != 8 || info->biCompression != BI_RGB
        || info->biWidth < 0 || info->biHeight < 0)
        return IconImageProblem::UnsupportedForm;

    // A width of 13 gives rows of 16 bytes; with a height of 32 the block must then hold 512 bytes
    // of rows.
    std::uint64_t rowLength = RowLength(std::uint64_t(std::int32_t(info->biWidth)));
    std::uint64_t height = std::uint64_t(std::int32_t(info->biHeight));
    auto table = view.ColourTable();
    // Both factors are below 2^32, so the product cannot wrap in 64 bits.
    auto rows = view.Rows(rowLength * height);
    if (!table || !rows)
        return IconImageProblem::BlockTooShort;

    image.fileHeader = view.FileHeader();
    image.infoHeader = info;
    image.colorTable = table->data();
    image.paletteBytes = static_cast<std::uint32_t>(table->size());
    image.rows = rows->data();
    image.rowLength = static_cast<std::uint32_t>(rowLength);
    image.height = static_cast<std::uint32_t>(height);
    return IconImageProblem::None;
}

} // namespace conversion
