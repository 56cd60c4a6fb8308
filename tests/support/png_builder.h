// Writes PNG pictures of every kind for tests, through libspng's encoder:
// each colour type at each bit depth it allows, plain or interlaced, with
// or without transparency. Every picture shows the same model: pixel x, y
// has colour number ModelNumber(x, y) of a table of distinct colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace png_builder {

using Bytes = std::vector<std::uint8_t>;

struct PngKind {
    std::uint8_t colourType; // 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha
    std::uint8_t bitDepth;
    bool interlaced = false;
    // Colour number 0 is fully transparent and number 1 half: through tRNS
    // (grey, colour: only number 0, as a key; palette: both) or the alpha
    // channel.
    bool transparent = false;
};

// "palette 2 bits, interlaced, tRNS" and the like.
std::string NameOf(const PngKind& kind);

// Every kind: colour types 0, 2, 3, 4, 6 at every bit depth each allows,
// plain and interlaced, with and without transparency.
std::vector<PngKind> AllKinds();

struct ModelColour {
    std::uint8_t red, green, blue, alpha;
    friend bool operator==(const ModelColour&, const ModelColour&) = default;
};

// How many colours the model of a picture of `kind` uses: all its samples
// can say at 1, 2 and 4 bits, else 16 (palette: up to 256).
unsigned ColourCount(const PngKind& kind);
// Colour number `n` as 8-bit red, green, blue and alpha.
ModelColour ColourOf(const PngKind& kind, unsigned n);
// The colour number of pixel x, y (y from the top).
unsigned ModelNumber(const PngKind& kind, std::uint32_t x, std::uint32_t y);

// The picture `width` x `height` of `kind`; empty when libspng refuses it.
Bytes MakePng(const PngKind& kind, std::uint32_t width, std::uint32_t height);

} // namespace png_builder
