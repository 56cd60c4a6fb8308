/*
 * Builds a library of random shape from a Mersenne Twister seeded with seed, drawing the icon
 * count, each icon's fields and the trailing byte count in a fixed order. Adding or moving a draw
 * therefore changes every library that follows from a seed.
 */
#include "tests/support/random_library.h"

#include <random>

LibraryImage RandomLibrary(std::uint32_t seed)
{
    std::mt19937 random(seed);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // 0 is the full table; the others leave indices without a colour, or
    // have more entries than a byte reaches.
    const std::uint32_t tableSizes[] = { 0, 0, 0, 1, 2, 16, 200, 255, 256, 300 };
    LibraryBuilder builder;
    const int icons = pick(1, 6);
    for (int i = 0; i < icons; ++i) {
        IconSpec spec;
        // Only the first icon is kept at least 1 x 1; later ones may be empty.
        spec.width = pick(i == 0 ? 1 : 0, 41);
        spec.height = pick(i == 0 ? 1 : 0, 20);
        // Three of the ten sizes are 0, so an icon takes the full table 3 times in 10.
        spec.clrUsed = tableSizes[pick(0, std::size(tableSizes) - 1)];
        spec.paletteSeed = static_cast<std::uint8_t>(pick(0, 3));
        spec.pixelSeed = static_cast<std::uint8_t>(pick(0, 255));
        if (pick(0, 1) == 1) {
            spec.gridWidth = static_cast<std::int16_t>(pick(1, 8));
            spec.gridHeight = static_cast<std::int16_t>(pick(1, 8));
        }
        builder.Icon(spec);
    }
    return builder.Trailing(static_cast<std::size_t>(pick(0, 40))).Build();
}
