// Where the icons of a library go in a thumbnail: a grid of equal cells,
// as square as the number of icons allows, every icon drawn at one common
// scale so that their sizes keep their proportions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace thumbnail {

struct IconSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The icons that fit in a picture of `size` pixels: all of them, or, for a
// library with more icons than cells, the first ones of the chain and a
// last cell that says more follow.
struct IconSelection {
    std::size_t shown = 0;
    bool more = false;
};
IconSelection SelectIcons(std::uint64_t icons, std::uint32_t size);

struct ThumbnailLayout {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    // One cell, large enough for the largest icon at the common scale, and
    // the space between two cells.
    std::uint32_t cellWidth = 0;
    std::uint32_t cellHeight = 0;
    std::uint32_t gap = 0;
    // Picture pixels per icon pixel: a whole number when the icons are
    // enlarged, so that their pixels stay square.
    double scale = 1;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // The top left corner of cell `index`, counted row by row from the top.
    std::uint32_t CellLeft(std::size_t index) const;
    std::uint32_t CellTop(std::size_t index) const;
    // An icon's extent in the picture: at least one pixel when it has any.
    std::uint32_t Scaled(std::uint32_t iconPixels) const;
};

// Lays out `cells` cells (the icons shown and the mark of more) for icons
// of `sizes` in a picture of at most `size` by `size` pixels.
ThumbnailLayout LayOut(std::span<const IconSize> sizes, std::size_t cells, std::uint32_t size);

} // namespace thumbnail
