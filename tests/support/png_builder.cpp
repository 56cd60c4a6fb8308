/*
 * Encodes the model picture through libspng. SamplesOf, AlphaOf and ColourOf turn a colour number
 * into stored samples and into the 8-bit colour a decoder should report. ModelNumber picks each
 * pixel's number, and MakePng writes the header, palette and transparency, then packs the rows and
 * encodes them into memory. Every libspng failure returns an empty vector, and ContextDeleter
 * frees the context on each return path.
 */
#include "tests/support/png_builder.h"

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace png_builder {

namespace {

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

bool HasAlphaChannel(const PngKind& kind) { return kind.colourType == 4 || kind.colourType == 6; }
bool IsGrey(const PngKind& kind) { return kind.colourType == 0 || kind.colourType == 4; }

// The samples a pixel of colour number n stores: grey, or red, green and
// blue; 16-bit samples carry a low byte the 8-bit reading drops.
std::vector<std::uint16_t> SamplesOf(const PngKind& kind, unsigned n)
{
    // The low byte varies with n so that a reader that drops it is noticed; for n=3 it is 92.
    const unsigned low = (n * 29 + 5) & 255;
    // Palette samples are the index itself.
    if (kind.colourType == 3)
        return { std::uint16_t(n) };
    if (IsGrey(kind)) {
        // Below 8 bits the number fits as is, because ColourCount stays within 2 to the depth.
        if (kind.bitDepth < 8)
            return { std::uint16_t(n) };
        // At 16 bits n=2 stores 34 << 8 | 63 = 8767.
        unsigned grey = n * 17;
        return { std::uint16_t(kind.bitDepth == 16 ? grey << 8 | low : grey) };
    }
    // Red steps by 16, so all 16 colours differ.
    const unsigned rgb[3] = { n * 16 + 1, 255 - n * 13, (n * 7 + 40) & 255 };
    std::vector<std::uint16_t> samples;
    for (unsigned c : rgb)
        samples.push_back(std::uint16_t(kind.bitDepth == 16 ? c << 8 | low : c));
    return samples;
}

std::uint8_t AlphaOf(const PngKind& kind, unsigned n)
{
    if (!kind.transparent)
        return 255;
    // A key of tRNS makes one colour transparent; an alpha channel or a
    // palette's tRNS makes the second half transparent as well.
    if (n == 0)
        return 0;
    // A tRNS key on grey or colour makes only number 0 transparent. The alpha channel and palette
    // tRNS also make number 1 half transparent (128).
    return n == 1 && (HasAlphaChannel(kind) || kind.colourType == 3) ? 128 : 255;
}

// index counts samples, not pixels. Below 8 bits samples are packed from the high bits, so the row
// must start zeroed.
void PutSample(Bytes& row, std::uint32_t index, unsigned bitDepth, unsigned value)
{
    if (bitDepth == 16) {
        std::uint16_t host = static_cast<std::uint16_t>(value);
        std::memcpy(row.data() + 2 * std::size_t(index), &host, 2); // libspng takes 16-bit samples in the host's order
    } else if (bitDepth == 8) {
        row[index] = static_cast<std::uint8_t>(value);
    } else {
        unsigned perByte = 8 / bitDepth;
        unsigned shift = 8 - bitDepth * (index % perByte + 1);
        row[index / perByte] = static_cast<std::uint8_t>(row[index / perByte] | value << shift);
    }
}

unsigned SamplesPerPixel(const PngKind& kind)
{
    // Grey (0) and palette (3) take the default of one sample.
    switch (kind.colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

} // namespace

std::string NameOf(const PngKind& kind)
{
    // colourType indexes this table directly.
    static const char* const kTypes[] = { "grey", "", "colour", "palette", "grey-alpha", "", "colour-alpha" };
    return std::string(kTypes[kind.colourType]) + " " + std::to_string(kind.bitDepth) + " bits" + (kind.interlaced ? ", interlaced" : "")
        + (kind.transparent ? (HasAlphaChannel(kind) ? ", transparent" : ", tRNS") : "");
}

std::vector<PngKind> AllKinds()
{
    // The list gives 15 type and depth pairs, times plain or interlaced, times transparent or not:
    // 60 kinds.
    const std::pair<std::uint8_t, std::vector<std::uint8_t>> depths[] = {
        { 0, { 1, 2, 4, 8, 16 } }, { 2, { 8, 16 } }, { 3, { 1, 2, 4, 8 } }, { 4, { 8, 16 } }, { 6, { 8, 16 } },
    };
    std::vector<PngKind> kinds;
    for (const auto& [type, bitDepths] : depths)
        for (std::uint8_t depth : bitDepths)
            for (bool interlaced : { false, true })
                for (bool transparent : { false, true })
                    kinds.push_back({ type, depth, interlaced, transparent });
    return kinds;
}

unsigned ColourCount(const PngKind& kind)
{
    // Grey at 2 bits gives 4 colours and palette at 8 bits gives 256; everything else uses 16.
    if (kind.bitDepth < 8 || (kind.colourType == 3 && kind.bitDepth == 8))
        return 1u << kind.bitDepth;
    return 16;
}

ModelColour ColourOf(const PngKind& kind, unsigned n)
{
    const std::uint8_t alpha = AlphaOf(kind, n);
    if (kind.colourType == 3)
        return { std::uint8_t(n), std::uint8_t(255 - n), std::uint8_t(n * 7 + 3), alpha };
    std::vector<std::uint16_t> samples = SamplesOf(kind, n);
    auto eight = [&](std::uint16_t sample) {
        if (kind.bitDepth == 16)
            return std::uint8_t(sample >> 8);
        // Scales to the full byte range: a 2-bit sample of 2 gives 2 * 255 / 3 = 170. 16-bit
        // samples keep their high byte.
        return std::uint8_t(sample * 255 / ((1u << kind.bitDepth) - 1));
    };
    if (IsGrey(kind))
        return { eight(samples[0]), eight(samples[0]), eight(samples[0]), alpha };
    return { eight(samples[0]), eight(samples[1]), eight(samples[2]), alpha };
}

// For x=4, y=1 the sum is 4 + 2 + 1 * 1 = 7, taken modulo the colour count (1 for 1-bit grey).
unsigned ModelNumber(const PngKind& kind, std::uint32_t x, std::uint32_t y) { return (x + 2 * y + (x / 3) * (y % 3)) % ColourCount(kind); }

Bytes MakePng(const PngKind& kind, std::uint32_t width, std::uint32_t height)
{
    std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return {};
    // The encoder writes into memory, which spng_get_png_buffer hands over at the end.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header {};
    header.width = width;
    header.height = height;
    header.bit_depth = kind.bitDepth;
    header.color_type = kind.colourType;
    header.interlace_method = kind.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    if (spng_set_ihdr(context.get(), &header) != 0)
        return {};
    const unsigned count = ColourCount(kind);
    if (kind.colourType == 3) {
        spng_plte plte {};
        plte.n_entries = count;
        spng_trns trns {};
        for (unsigned n = 0; n < count; ++n) {
            ModelColour c = ColourOf(kind, n);
            // The palette itself is opaque; transparency comes only from the tRNS chunk.
            plte.entries[n] = { c.red, c.green, c.blue, 255 };
            trns.type3_alpha[n] = c.alpha;
        }
        // Only the first two palette entries carry alpha, and the chunk is set only for
        // transparent kinds.
        trns.n_type3_entries = 2;
        if (spng_set_plte(context.get(), &plte) != 0 || (kind.transparent && spng_set_trns(context.get(), &trns) != 0))
            return {};
    } else if (kind.transparent && !HasAlphaChannel(kind)) {
        // Colour 0's own samples are the key, so every pixel of number 0 reads as transparent.
        std::vector<std::uint16_t> key = SamplesOf(kind, 0);
        spng_trns trns {};
        if (kind.colourType == 0) {
            trns.gray = key[0];
        } else {
            trns.red = key[0];
            trns.green = key[1];
            trns.blue = key[2];
        }
        if (spng_set_trns(context.get(), &trns) != 0)
            return {};
    }
    // Rows from the top, each whole bytes.
    const unsigned perPixel = SamplesPerPixel(kind);
    // 5 pixels of 16-bit colour and alpha take 320 bits, which is 40 bytes; 5 pixels of 1-bit grey
    // take 1 byte.
    const std::size_t rowBytes = (std::size_t(width) * perPixel * kind.bitDepth + 7) / 8;
    Bytes image;
    for (std::uint32_t y = 0; y < height; ++y) {
        Bytes row(rowBytes, 0);
        for (std::uint32_t x = 0; x < width; ++x) {
            unsigned n = ModelNumber(kind, x, y);
            std::vector<std::uint16_t> samples = SamplesOf(kind, n);
            if (HasAlphaChannel(kind))
                samples.push_back(std::uint16_t(kind.bitDepth == 16 ? AlphaOf(kind, n) * 257 : AlphaOf(kind, n)));
            for (unsigned s = 0; s < perPixel; ++s)
                PutSample(row, x * perPixel + s, kind.bitDepth, samples[s]);
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    // Rows go in unfiltered and top first; libspng applies any Adam7 interlacing itself.
    if (spng_encode_image(context.get(), image.data(), image.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return {};
    std::size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    if (buffer == nullptr)
        return {};
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    Bytes file(bytes, bytes + length);
    // The buffer is copied before free releases it.
    std::free(buffer);
    return file;
}

} // namespace png_builder
