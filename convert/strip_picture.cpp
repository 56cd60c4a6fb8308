/*
 * Reads a BMP colour table into colours, one per whole 4-byte entry; a trailing partial entry
 * gives none.
 */
#include "convert/strip_picture.h"

namespace conversion {

std::vector<Rgb> ColoursOfTable(const unsigned char* table, std::uint64_t bytes)
{
    std::vector<Rgb> colours(bytes / 4);
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = { table[4 * i + 2], table[4 * i + 1], table[4 * i] };
    return colours;
}

} // namespace conversion
