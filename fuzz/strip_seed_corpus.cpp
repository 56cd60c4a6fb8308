/*
 * Lists the strip reader's seeds. They are BMP files from bmp_builder across header sizes, bit
 * depths, RLE and bitfield compression, plus a palette PNG encoded by EncodePng. On non-Windows
 * builds, one PNG per kind that png_builder offers is added. Each seed's name gives its form and
 * file extension.
 */
#include "fuzz/strip_seed_corpus.h"

#include "strip_formats/png_codec.h"
#include "tests/support/bmp_builder.h"
#ifndef _WIN32
#include "tests/support/png_builder.h"
#endif

#include <algorithm>
#include <string>

using namespace bmp_builder;

namespace {

// A strip of our own, 8 x 4 with a 16-entry table, as a palette PNG.
std::vector<std::uint8_t> PngSeed()
{
    // The table is 16 entries of 4 bytes, so 64 bytes.
    conversion::StripLayout layout = conversion::LayoutOf(8, 4, 16 * 4);
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(layout.fileBytes), 0);
    // Fills the 64 table bytes that follow the 54 bytes of file and info header with varied
    // values.
    for (std::size_t i = 0; i < 64; ++i)
        strip[54 + i] = static_cast<std::uint8_t>(i * 11);
    // Pixel i gets index i % 16. This keeps every index inside the 16-entry table, and the 32
    // pixels use each entry twice.
    for (std::uint64_t i = 0; i < layout.imageBytes; ++i)
        strip[static_cast<std::size_t>(layout.rowsOffset + i)] = static_cast<std::uint8_t>(i % 16);
    std::vector<std::uint8_t> png;
    (void)conversion::EncodePng(strip, layout, png);
    return png;
}

} // namespace

std::vector<StripSeed> MakeStripSeedCorpus()
{
    // Red, green, blue and alpha channel masks, shared by the two 32-bit alpha seeds.
    const std::uint32_t withAlpha[4] = { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 };
    std::vector<StripSeed> seeds = {
        { "core-8bit.bmp", MakeBmp({ .headerBytes = 12 }) },
        { "1bit.bmp", MakeBmp({ .bitCount = 1 }) },
        { "4bit.bmp", MakeBmp({ .bitCount = 4 }) },
        { "8bit.bmp", MakeBmp({}) },
        { "v4-8bit.bmp", MakeBmp({ .headerBytes = 108 }) },
        { "v5-8bit-top-down.bmp", MakeBmp({ .headerBytes = 124, .topDown = true }) },
        { "8bit-gap.bmp", MakeBmp({ .gapBeforeRows = 9 }) },
        { "rle8.bmp", MakeBmp({ .compression = 1, .rleStream = Rle8Stream() }) },
        { "rle4.bmp", MakeBmp({ .bitCount = 4, .compression = 2, .rleStream = Rle4Stream() }) },
        { "16bit-565.bmp", MakeBmp({ .bitCount = 16, .compression = 3, .masks = { 0xF800, 0x07E0, 0x001F } }) },
        { "16bit.bmp", MakeBmp({ .bitCount = 16 }) },
        { "24bit.bmp", MakeBmp({ .bitCount = 24 }) },
        { "32bit.bmp", MakeBmp({ .bitCount = 32 }) },
        { "32bit-52.bmp", MakeBmp({ .headerBytes = 52, .bitCount = 32, .compression = 3, .masks = { 0xFF0000, 0xFF00, 0xFF } }) },
        { "32bit-alpha-56.bmp", MakeBmp({ .headerBytes = 56, .bitCount = 32, .compression = 3, .masks = { withAlpha[0], withAlpha[1], withAlpha[2], withAlpha[3] } }) },
        { "32bit-alpha-124.bmp", MakeBmp({ .headerBytes = 124, .bitCount = 32, .compression = 3, .masks = { withAlpha[0], withAlpha[1], withAlpha[2], withAlpha[3] } }) },
    };
    seeds.push_back({ "palette.png", PngSeed() });
    // libspng, which makes every kind, is on Linux only.
#ifndef _WIN32
    // Every kind of PNG, 9 x 9: each pass of an interlaced one holds pixels.
    for (const png_builder::PngKind& kind : png_builder::AllKinds()) {
        // Commas are dropped and spaces become hyphens to give a plain file name; for example "a
        // b, c" becomes "a b c" and then "a-b-c".
        std::string name = png_builder::NameOf(kind);
        std::erase(name, ',');
        std::replace(name.begin(), name.end(), ' ', '-');
        seeds.push_back({ name + ".png", png_builder::MakePng(kind, 9, 9) });
    }
#endif
    return seeds;
}
