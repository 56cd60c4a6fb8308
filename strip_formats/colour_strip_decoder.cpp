#include "strip_formats/colour_strip_decoder.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/bmp_layout.h"
#include "convert/strip_size_check.h"

#include <string>

namespace conversion {

namespace {

bool IsBmp(std::span<const unsigned char> file) { return file.size() >= 2 && file[0] == 'B' && file[1] == 'M'; }

// Rows of 24-bit pixels stored bottom-up, as the picture keeps them, and
// all inside the file.
bool StoresColourRowsAsThePicture(const BmpLayout& layout, std::uint64_t& rowBytes)
{
    if (layout.bitCount != 24 || layout.compression != BI_RGB || layout.topDown)
        return false;
    // The width is below 2^32: a row is below 2^35 bytes.
    rowBytes = (layout.width * 24 + 31) / 32 * 4;
    return rowBytes > 0 && layout.height <= layout.dataBytes / rowBytes;
}

} // namespace

StripRefusal DecodeColourStrip(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    BmpLayout layout;
    std::uint64_t rowBytes = 0;
    if (!IsBmp(file) || ReadBmpLayout(file, layout) || !StoresColourRowsAsThePicture(layout, rowBytes))
        return DecodeAnyStrip(file, needed, picture);
    if (StripRefusal refusal = AdmitPictureSize(layout.width, layout.height, 3, needed, picture))
        return refusal;
    picture.colourBytes = 3;
    picture.stride = rowBytes;
    picture.rows = file.data() + layout.rowsOffset;
    picture.form = "BMP, " + std::to_string(layout.headerBytes) + "-byte header, 24 bits per pixel, uncompressed";
    return {};
}

} // namespace conversion
