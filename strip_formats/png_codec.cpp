#include "strip_formats/png_codec.h"
#include "strip_formats/png_palette_check.h"

#include "convert/packed_indices.h"
#include "convert/strip_size_check.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace conversion {

namespace {

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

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
    Context context(spng_ctx_new(0));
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
    std::uint64_t entries = 0;
    if (EncodeFailure failure = CheckPaletteStrip(strip, layout, entries); failure != EncodeFailure::None)
        return failure;
    const unsigned char* table = strip.data() + sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const unsigned char* rows = strip.data() + layout.rowsOffset;

    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return EncodeFailure::EncoderFailed;
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header {};
    header.width = static_cast<std::uint32_t>(layout.width);
    header.height = static_cast<std::uint32_t>(layout.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_INDEXED;
    spng_plte plte {};
    plte.n_entries = static_cast<std::uint32_t>(entries);
    for (std::uint64_t i = 0; i < entries; ++i)
        plte.entries[i] = { table[4 * i + 2], table[4 * i + 1], table[4 * i], 255 };
    // A PNG's rows run from the top; the strip stores its bottom row first.
    const auto imageBytes = static_cast<std::size_t>(layout.imageBytes);
    HeapBlock topDown(static_cast<unsigned char*>(HeapAllocateOrThrow(imageBytes)));
    for (std::uint64_t y = 0; y < layout.height; ++y)
        std::copy_n(rows + (layout.height - 1 - y) * layout.width, layout.width, topDown.get() + y * layout.width);
    if (spng_set_ihdr(context.get(), &header) != 0 || spng_set_plte(context.get(), &plte) != 0
        || spng_encode_image(context.get(), topDown.get(), imageBytes, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return EncodeFailure::EncoderFailed;
    std::size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    if (buffer == nullptr)
        return EncodeFailure::EncoderFailed;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    file.assign(bytes, bytes + length);
    std::free(buffer);
    return EncodeFailure::None;
}

} // namespace conversion
