#include "strip_formats/png_codec.h"
#include "strip_formats/png_palette_check.h"

#include "convert/packed_indices.h"
#include "convert/strip_size_check.h"

#include "strip_formats/spng_context.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace conversion {

namespace {

// Ancillary chunks that libspng keeps in memory, all together.
constexpr std::size_t kChunkCacheBytes = std::size_t(4) << 20;

StripRefusal Failure(int error) { return { StripRefusalCause::Damaged, 0, 0, 0, spng_strerror(error) }; }

bool HasTransparentEntry(spng_ctx* context)
{
    spng_trns trns {};
    if (spng_get_trns(context, &trns) != 0)
        return false;
    for (std::uint32_t i = 0; i < trns.n_type3_entries && i < 256; ++i)
        if (trns.type3_alpha[i] != 255)
            return true;
    return false;
}

// Where the pixels of one stored scanline go: an interlaced picture is
// stored in seven passes, each a sparser grid of the picture (Adam7); a
// plain one in one pass of whole rows.
struct PassGrid {
    std::uint32_t firstColumn;
    std::uint32_t columnStep;
};

PassGrid GridOf(const spng_ihdr& header, int pass)
{
    static constexpr PassGrid kAdam7[7] = { { 0, 8 }, { 4, 8 }, { 0, 4 }, { 2, 4 }, { 0, 2 }, { 1, 2 }, { 0, 1 } };
    if (header.interlace_method == SPNG_INTERLACE_NONE || pass < 0 || pass > 6)
        return { 0, 1 };
    return kAdam7[pass];
}

// Inflates the picture one stored scanline at a time in `format` and hands
// each to `place` with the row it belongs to (from the top) and where its
// pixels go in that row. libspng's own deinterlacing of packed samples ORs
// them into its output, which must then have been cleared; placing every
// pixel here instead writes each exactly once, and the count of pixels
// placed proves that every pixel of the picture was.
template<typename Place>
StripRefusal DecodeScanlines(spng_ctx* context, const spng_ihdr& header, spng_format format, int flags, Place place)
{
    std::size_t imageBytes = 0;
    if (int error = spng_decoded_image_size(context, format, &imageBytes))
        return Failure(error);
    // The widest scanline of any pass is a whole row.
    const std::size_t rowBytes = imageBytes / header.height;
    HeapBlock scanline(static_cast<unsigned char*>(HeapAllocate(rowBytes)));
    if (!scanline)
        return Refuse(StripRefusalCause::NoMemory);
    std::memset(scanline.get(), 0, rowBytes);
    if (int error = spng_decode_image(context, nullptr, 0, format, flags | SPNG_DECODE_PROGRESSIVE))
        return Failure(error);
    std::uint64_t placed = 0;
    for (;;) {
        spng_row_info info {};
        int error = spng_get_row_info(context, &info);
        if (error == SPNG_EOI)
            break;
        if (error)
            return Failure(error);
        error = spng_decode_scanline(context, scanline.get(), rowBytes);
        if (error && error != SPNG_EOI)
            return Failure(error);
        const PassGrid grid = GridOf(header, info.pass);
        if (info.row_num >= header.height || grid.firstColumn >= header.width)
            return RefuseDamaged("its rows do not cover the picture");
        const std::uint32_t count = (header.width - grid.firstColumn + grid.columnStep - 1) / grid.columnStep;
        place(scanline.get(), std::uint64_t(info.row_num), grid, count);
        placed += count;
        if (error == SPNG_EOI)
            break;
    }
    if (placed != std::uint64_t(header.width) * header.height)
        return RefuseDamaged("its rows do not cover the picture");
    return {};
}

StripRefusal DecodeIndexed(spng_ctx* context, const spng_ihdr& header, StripPicture& picture)
{
    spng_plte plte {};
    if (int error = spng_get_plte(context, &plte))
        return Failure(error);
    picture.table.resize(plte.n_entries);
    for (std::uint32_t i = 0; i < plte.n_entries; ++i)
        picture.table[i] = { plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue };
    // The picture's row 0 is the bottom.
    return DecodeScanlines(context, header, SPNG_FMT_PNG, 0,
        [&](const unsigned char* source, std::uint64_t y, PassGrid grid, std::uint32_t count) {
            unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
            UnpackIndices(source, header.bit_depth, count, row + grid.firstColumn, grid.columnStep);
        });
}

StripRefusal DecodeColours(spng_ctx* context, const spng_ihdr& header, StripPicture& picture)
{
    // Red, green, blue, alpha from the top, into blue, green, red, alpha
    // from the bottom.
    return DecodeScanlines(context, header, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS,
        [&](const unsigned char* source, std::uint64_t y, PassGrid grid, std::uint32_t count) {
            unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
            for (std::uint32_t k = 0; k < count; ++k) {
                const unsigned char* from = source + 4 * std::uint64_t(k);
                unsigned char* to = row + 4 * (grid.firstColumn + std::uint64_t(k) * grid.columnStep);
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
                to[3] = from[3];
            }
        });
}

} // namespace

StripRefusal DecodePng(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    SpngContext context(spng_ctx_new(0));
    if (!context)
        return Refuse(StripRefusalCause::NoMemory);
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_chunk_limits(context.get(), file.size(), kChunkCacheBytes);
    if (int error = spng_set_png_buffer(context.get(), file.data(), file.size()))
        return Failure(error);
    spng_ihdr header {};
    if (int error = spng_get_ihdr(context.get(), &header))
        return Failure(error);
    bool indexed = header.color_type == SPNG_COLOR_TYPE_INDEXED && !HasTransparentEntry(context.get());
    if (StripRefusal refusal = AdmitPicture(header.width, header.height, indexed ? 1 : 4, needed, picture))
        return refusal;
    picture.form = std::string("PNG, ") + (indexed ? "palette" : "colours") + ", " + std::to_string(header.bit_depth) + " bits"
        + (header.interlace_method != 0 ? ", interlaced" : "");
    StripRefusal refusal = indexed ? DecodeIndexed(context.get(), header, picture) : DecodeColours(context.get(), header, picture);
    if (!refusal && indexed)
        refusal = CheckIndicesWithinTable(picture, "palette");
    return refusal;
}

EncodeFailure EncodePng(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file)
{
    PaletteStrip checked;
    if (EncodeFailure failure = CheckPaletteStrip(strip, layout, checked); failure != EncodeFailure::None)
        return failure;

    SpngContext encoder = NewPngEncoder(layout.width, layout.height, SPNG_COLOR_TYPE_INDEXED);
    if (!encoder)
        return EncodeFailure::EncoderFailed;
    spng_plte plte {};
    plte.n_entries = static_cast<std::uint32_t>(checked.entries);
    for (std::uint64_t i = 0; i < checked.entries; ++i)
        plte.entries[i] = { checked.table[4 * i + 2], checked.table[4 * i + 1], checked.table[4 * i], 255 };
    // A PNG's rows run from the top; the strip stores its bottom row first.
    const auto imageBytes = static_cast<std::size_t>(layout.imageBytes);
    HeapBlock topDown(static_cast<unsigned char*>(HeapAllocateOrThrow(imageBytes)));
    for (std::uint64_t y = 0; y < layout.height; ++y)
        std::copy_n(checked.rows + (layout.height - 1 - y) * layout.width, layout.width, topDown.get() + y * layout.width);
    if (spng_set_plte(encoder.get(), &plte) != 0
        || spng_encode_image(encoder.get(), topDown.get(), imageBytes, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0
        || !TakeEncodedPng(encoder.get(), file))
        return EncodeFailure::EncoderFailed;
    return EncodeFailure::None;
}

} // namespace conversion
