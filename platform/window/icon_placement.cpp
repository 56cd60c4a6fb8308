/*
 * Picks the artwork and whole-number enlargement for an icon of a given size, keeping the best
 * candidate seen so far in one pass.
 */
#include "platform/window/icon_placement.h"

#include <algorithm>

IconPlacement PlaceIcon(const std::vector<int>& widths, int size)
{
    IconPlacement best;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Widths of zero or below are skipped, so with no usable width the result keeps image -1.
        if (widths[i] <= 0)
            continue;
        // Width 16 at size 48 gives factor 3 and draws 48; width 32 at size 16 still gets factor 1
        // and overflows.
        int factor = std::max(1, size / widths[i]);
        int drawn = widths[i] * factor;
        int bestDrawn = best.image < 0 ? 0 : widths[static_cast<std::size_t>(best.image)] * best.factor;
        bool fits = drawn <= size, bestFits = best.image >= 0 && bestDrawn <= size;
        // Among overflowing candidates the smallest drawn size wins.
        bool better = best.image < 0 || (fits && !bestFits) || (fits && drawn > bestDrawn)
            || (fits && drawn == bestDrawn && widths[i] > widths[static_cast<std::size_t>(best.image)])
            || (!fits && !bestFits && drawn < bestDrawn);
        if (better)
            best = { static_cast<int>(i), factor };
    }
    return best;
}
