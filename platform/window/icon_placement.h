// How an icon of some size is made from the artwork of an icon resource,
// alike on every window system.
#pragma once

#include <vector>

// Which artwork an icon of `size` pixels is made from, and how many times
// it is enlarged: the largest picture that fits the size, made by repeating
// each pixel `factor` times both ways (never smoothed), the rest of the
// square left transparent around it; of two as large, the larger artwork,
// which has the more detail. When all artwork is larger than the size, the
// smallest, as it is. `image` is -1 when there is no artwork.
struct IconPlacement {
    int image = -1;
    int factor = 1;
};
IconPlacement PlaceIcon(const std::vector<int>& artworkWidths, int size);
