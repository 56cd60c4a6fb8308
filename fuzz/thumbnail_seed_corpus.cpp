/*
 * Builds the thumbnailer's fuzz seeds from the conversions' seed corpus, keeping only the library
 * half of each input under its original name and skipping the own-colours and PNG seeds. It then
 * adds two libraries built here from many small icons and from one wide icon.
 */
#include "fuzz/thumbnail_seed_corpus.h"

#include "fuzz/fuzz_input.h"
#include "fuzz/seed_corpus.h"
#include "tests/support/library_builder.h"

namespace {

// `count` icons of `width` by `height`, each with its own pixels.
std::vector<std::uint8_t> ManyIcons(std::size_t count, std::int32_t width, std::int32_t height)
{
    // Every spec starts as the same size; the loop then gives icon i the pixel seed i, so 120
    // icons get the seeds 0 to 119 and no two share pixels.
    std::vector<IconSpec> specs(count, IconSpec { .width = width, .height = height });
    for (std::size_t i = 0; i < count; ++i)
        specs[i].pixelSeed = static_cast<std::uint8_t>(i);
    return LibraryBuilder().Icons(specs).Build().bytes;
}

} // namespace

std::vector<ThumbnailSeed> MakeThumbnailSeedCorpus()
{
    std::vector<ThumbnailSeed> seeds;
    for (const SeedInput& seed : MakeSeedCorpus()) {
        // The own-colours and PNG seeds hold the same libraries again.
        if (seed.name.starts_with(kOwnColoursSeedPrefix) || seed.name.starts_with(kPngSeedPrefix))
            continue;
        // SplitFuzzInput separates the library bytes from the rest of a conversion input, and only
        // those library bytes are copied into the seed.
        std::span<const std::uint8_t> library = SplitFuzzInput(seed.bytes).library;
        seeds.push_back({ seed.name, { library.begin(), library.end() } });
    }
    // 120 icons of 16 by 16 pixels, then a single icon 300 pixels wide and 2 high.
    seeds.push_back({ "valid-many-small-icons", ManyIcons(120, 16, 16) });
    seeds.push_back({ "valid-one-wide-icon", ManyIcons(1, 300, 2) });
    return seeds;
}
