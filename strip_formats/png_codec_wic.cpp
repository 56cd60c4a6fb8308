// The strip as a PNG picture on Windows, through the Windows Imaging
// Component. The picture's header, palette and transparency are read here
// from its chunks, so that its size is checked before the codec inflates
// anything and the palette is the file's own; the codec gives the pixels.
#include "strip_formats/png_codec.h"
#include "strip_formats/png_palette_check.h"

#include "convert/packed_indices.h"
#include "convert/strip_size_check.h"
#include "strip_formats/wic_png.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace conversion {

namespace {

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// What the chunks before the pixels say.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    unsigned bitDepth = 0;
    unsigned colourType = 0;
    bool interlaced = false;
    std::vector<Rgb> palette;
    bool transparentEntry = false; // a palette entry less than opaque
};

// Walks the chunks up to the first of the pixels (IDAT), each one's length
// checked against the file before it is used.
StripRefusal ReadHeader(std::span<const unsigned char> file, PngHeader& header)
{
    if (file.size() < 8 || !std::equal(file.begin(), file.begin() + 8, kPngSignature))
        return Refuse(StripRefusalCause::UnknownForm);
    std::size_t at = 8;
    bool sawHeader = false;
    for (;;) {
        if (file.size() - at < 12)
            return RefuseDamaged("it ends before its pixels");
        const std::uint32_t length = BigEndian32(file.data() + at);
        if (length > file.size() - at - 12)
            return RefuseDamaged("a chunk runs past the end of the file");
        const unsigned char* type = file.data() + at + 4;
        const unsigned char* data = type + 4;
        if (!sawHeader) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return RefuseDamaged("it does not begin with its header");
            header.width = BigEndian32(data);
            header.height = BigEndian32(data + 4);
            header.bitDepth = data[8];
            header.colourType = data[9];
            header.interlaced = data[12] != 0;
            sawHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            return {};
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (length % 3 != 0 || length / 3 > 256)
                return RefuseDamaged("its palette is damaged");
            header.palette.clear();
            for (std::uint32_t i = 0; i < length; i += 3)
                header.palette.push_back({ data[i], data[i + 1], data[i + 2] });
        } else if (std::memcmp(type, "tRNS", 4) == 0 && header.colourType == 3) {
            // A grey's or colour's transparent key the codec applies
            // itself, as alpha; a palette's decides how the picture reads.
            header.transparentEntry = std::any_of(data, data + length, [](unsigned char alpha) { return alpha != 255; });
        }
        at += 12 + std::size_t(length);
    }
}

StripRefusal CodecFailure() { return RefuseDamaged("the system's PNG codec cannot read it"); }

// Indices of 1, 2, 4 or 8 bits, packed from the high bits of each byte, as
// the codec gives them, one row from the top at a time.
StripRefusal CopyIndices(wic::PngReader& reader, const PngHeader& header, StripPicture& picture)
{
    if (!reader.GivesIndices(header.bitDepth))
        return RefuseDamaged("the system's PNG codec does not give its palette indices");
    const unsigned bits = header.bitDepth;
    const auto rowBytes = static_cast<std::uint32_t>((std::uint64_t(header.width) * bits + 7) / 8);
    HeapBlock source(static_cast<unsigned char*>(HeapAllocate(rowBytes)));
    if (!source)
        return Refuse(StripRefusalCause::NoMemory);
    for (std::uint32_t y = 0; y < header.height; ++y) {
        if (!reader.CopyRow(y, false, source.get(), rowBytes))
            return CodecFailure();
        unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
        UnpackIndices(source.get(), bits, header.width, row);
    }
    return {};
}

// Blue, green, red, alpha, as the codec converts the picture's own form,
// one row from the top at a time.
StripRefusal CopyColours(wic::PngReader& reader, const PngHeader& header, StripPicture& picture)
{
    for (std::uint32_t y = 0; y < header.height; ++y) {
        unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
        if (!reader.CopyRow(y, true, row, static_cast<std::uint32_t>(picture.stride)))
            return CodecFailure();
    }
    return {};
}

} // namespace

StripRefusal DecodePng(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    PngHeader header;
    if (StripRefusal refusal = ReadHeader(file, header))
        return refusal;
    if (header.width == 0 || header.height == 0)
        return RefuseDamaged("its header gives it no pixels");
    const bool indexed = header.colourType == 3 && !header.transparentEntry;
    if (StripRefusal refusal = AdmitPicture(header.width, header.height, indexed ? 1 : 4, needed, picture))
        return refusal;
    picture.form = std::string("PNG, ") + (indexed ? "palette" : "colours") + ", " + std::to_string(header.bitDepth) + " bits"
        + (header.interlaced ? ", interlaced" : "");
    wic::PngReader reader(file);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!reader.Opened(width, height))
        return CodecFailure();
    // What the codec read must be the picture the header admitted.
    if (width != header.width || height != header.height)
        return RefuseDamaged("its rows do not cover the picture");
    if (!indexed)
        return CopyColours(reader, header, picture);
    picture.table = header.palette;
    if (StripRefusal refusal = CopyIndices(reader, header, picture))
        return refusal;
    return CheckIndicesWithinTable(picture, "palette");
}

EncodeFailure EncodePng(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file)
{
    PaletteStrip checked;
    if (EncodeFailure failure = CheckPaletteStrip(strip, layout, checked); failure != EncodeFailure::None)
        return failure;
    std::vector<std::uint32_t> palette;
    for (std::uint64_t i = 0; i < checked.entries; ++i)
        palette.push_back(0xFF000000u | std::uint32_t(checked.table[4 * i + 2]) << 16 | std::uint32_t(checked.table[4 * i + 1]) << 8 | checked.table[4 * i]);
    // A PNG's rows run from the top; the strip stores its bottom row first.
    bool written = wic::WritePng(static_cast<std::uint32_t>(layout.width), static_cast<std::uint32_t>(layout.height), wic::PngPixels::Indexed8,
        palette, static_cast<std::uint32_t>(layout.width),
        [&](std::uint32_t y) { return checked.rows + (layout.height - 1 - y) * layout.width; }, file);
    return written ? EncodeFailure::None : EncodeFailure::EncoderFailed;
}

} // namespace conversion
