/*
 * Reads a PNG strip into a StripPicture and writes the utility's 8-bit strip back out as an
 * indexed PNG, both through libspng. DecodePng opens a context over the file's bytes, reads the
 * header and treats the picture as indexed only when it is a palette picture whose palette has no
 * entry below full opacity; otherwise it decodes to RGBA and reorders each pixel to blue, green,
 * red, alpha. Both decoding paths turn the PNG's top-first rows into the picture's bottom-first
 * rows. EncodePng takes the palette and rows straight out of the composed BMP strip at the offsets
 * its layout gives, flips the rows to top first and copies out the encoder's buffer.
 */
#include "convert/png_codec.h"

#include "convert/strip_size_check.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace conversion {

namespace {

// Lets the unique_ptr free the libspng context on every return, the early failures included.
struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// Ancillary chunks that libspng keeps in memory, all together.
constexpr std::size_t kChunkCacheBytes = std::size_t(4) << 20;

// A libspng error code becomes a damage refusal carrying libspng's own text, with no count or
// position.
StripRefusal Failure(int error) { return { StripRefusalCause::Damaged, 0, 0, 0, spng_strerror(error) }; }

// A missing tRNS chunk (a nonzero return) leaves the palette fully opaque; the loop never reads
// past 256 alphas.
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

// Unpacks rows of 1, 2, 4 or 8 bits a pixel, top row first, into the
// picture, whose row 0 is the bottom.
void UnpackIndices(const unsigned char* rows, std::size_t rowBytes, unsigned bits, StripPicture& picture)
{
    const unsigned perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (std::uint64_t y = 0; y < picture.height; ++y) {
        const unsigned char* source = rows + y * rowBytes;
        // The PNG's top row y lands in picture row height - 1 - y: with height 3, row 0 goes to
        // row 2.
        unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
        for (std::uint64_t x = 0; x < picture.width; ++x) {
            // The first pixel sits in the high bits: at 2 bits, perByte is 4, so x 0 shifts by 6
            // and x 3 by 0.
            unsigned shift = 8 - bits * (unsigned(x % perByte) + 1);
            row[x] = static_cast<unsigned char>((source[x / perByte] >> shift) & mask);
        }
    }
}

StripRefusal DecodeIndexed(spng_ctx* context, const spng_ihdr& header, StripPicture& picture)
{
    spng_plte plte {};
    if (int error = spng_get_plte(context, &plte))
        return Failure(error);
    picture.table.resize(plte.n_entries);
    for (std::uint32_t i = 0; i < plte.n_entries; ++i)
        picture.table[i] = { plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue };
    std::size_t bytes = 0;
    if (int error = spng_decoded_image_size(context, SPNG_FMT_PNG, &bytes))
        return Failure(error);
    std::unique_ptr<unsigned char[]> rows(new unsigned char[bytes]);
    if (int error = spng_decode_image(context, rows.get(), bytes, SPNG_FMT_PNG, 0))
        return Failure(error);
    // SPNG_FMT_PNG leaves the rows packed at their own depth, so each row takes an equal share of
    // the decoded bytes.
    UnpackIndices(rows.get(), bytes / header.height, header.bit_depth, picture);
    return {};
}

StripRefusal DecodeColours(spng_ctx* context, StripPicture& picture)
{
    std::size_t bytes = 0;
    if (int error = spng_decoded_image_size(context, SPNG_FMT_RGBA8, &bytes))
        return Failure(error);
    // The copy below indexes both buffers by picture.stride, so the decoded size must be exactly
    // stride times height.
    if (bytes != picture.stride * picture.height)
        return RefuseDamaged("its size does not add up");
    std::unique_ptr<unsigned char[]> rows(new unsigned char[bytes]);
    // SPNG_DECODE_TRNS applies any tRNS chunk, so a transparent entry or colour key arrives as
    // alpha below 255.
    if (int error = spng_decode_image(context, rows.get(), bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return Failure(error);
    // Red, green, blue, alpha from the top, into blue, green, red, alpha
    // from the bottom.
    for (std::uint64_t y = 0; y < picture.height; ++y) {
        const unsigned char* source = rows.get() + y * picture.stride;
        unsigned char* row = picture.pixels.get() + (picture.height - 1 - y) * picture.stride;
        for (std::uint64_t x = 0; x < picture.width; ++x) {
            row[4 * x] = source[4 * x + 2];
            row[4 * x + 1] = source[4 * x + 1];
            row[4 * x + 2] = source[4 * x];
            row[4 * x + 3] = source[4 * x + 3];
        }
    }
    return {};
}

} // namespace

StripRefusal DecodePng(std::span<const unsigned char> file, const StripLayout& needed, StripPicture& picture)
{
    Context context(spng_ctx_new(0));
    if (!context)
        return Refuse(StripRefusalCause::NoMemory);
    // A bad CRC on a critical chunk fails the decode; a bad one on an ancillary chunk drops that
    // chunk.
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    // No chunk may claim more than the whole file, and cached ancillary chunks together stay under
    // kChunkCacheBytes.
    spng_set_chunk_limits(context.get(), file.size(), kChunkCacheBytes);
    if (int error = spng_set_png_buffer(context.get(), file.data(), file.size()))
        return Failure(error);
    spng_ihdr header {};
    if (int error = spng_get_ihdr(context.get(), &header))
        return Failure(error);
    // A palette with any transparent entry is read as colours instead, so its alpha reaches the
    // checks; this also fixes 1 or 4 bytes a pixel.
    bool indexed = header.color_type == SPNG_COLOR_TYPE_INDEXED && !HasTransparentEntry(context.get());
    if (StripRefusal refusal = AdmitPicture(header.width, header.height, indexed ? 1 : 4, needed, picture))
        return refusal;
    picture.form = std::string("PNG, ") + (indexed ? "palette" : "colours") + ", " + std::to_string(header.bit_depth) + " bits"
        + (header.interlace_method != 0 ? ", interlaced" : "");
    StripRefusal refusal = indexed ? DecodeIndexed(context.get(), header, picture) : DecodeColours(context.get(), picture);
    // Indices are checked only after a successful decode; colour pictures have no table to lie
    // beyond.
    if (!refusal && indexed) {
        // An index beyond the palette has no colour: a damaged picture.
        for (std::uint64_t y = 0; y < picture.height; ++y)
            for (std::uint64_t x = 0; x < picture.width; ++x)
                if (picture.Row(y)[x] >= picture.table.size())
                    return RefuseDamaged("a pixel's colour index lies beyond its palette");
    }
    return refusal;
}

bool EncodePng(std::span<const unsigned char> strip, const StripLayout& layout, std::vector<unsigned char>& file)
{
    // Each BMP table entry is 4 bytes, so 1024 palette bytes give 256 entries; zero or more than
    // 256 cannot be a PNG palette.
    std::uint64_t entries = layout.paletteBytes / 4;
    if (entries == 0 || entries > 256)
        return false;
    // The colour table starts right after the file header and the 40-byte information header.
    const unsigned char* table = strip.data() + sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const unsigned char* rows = strip.data() + layout.rowsOffset;
    // Every stored byte must name a palette entry, or no PNG is written.
    for (std::uint64_t i = 0; i < layout.imageBytes; ++i)
        if (rows[i] >= entries)
            return false;

    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return false;
    // The encoder writes into its own memory buffer, fetched after finalizing.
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
    std::vector<unsigned char> topDown(static_cast<std::size_t>(layout.imageBytes));
    for (std::uint64_t y = 0; y < layout.height; ++y)
        std::copy_n(rows + (layout.height - 1 - y) * layout.width, layout.width, topDown.begin() + std::ptrdiff_t(y * layout.width));
    if (spng_set_ihdr(context.get(), &header) != 0 || spng_set_plte(context.get(), &plte) != 0
        || spng_encode_image(context.get(), topDown.data(), topDown.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return false;
    std::size_t length = 0;
    int error = 0;
    // The returned buffer becomes the caller's, released with free once copied into `file`.
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    if (buffer == nullptr)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    file.assign(bytes, bytes + length);
    std::free(buffer);
    return true;
}

} // namespace conversion
