#include "convert/packed_indices.h"

#include <cstring>
#include <string>

namespace conversion {

void UnpackIndices(const unsigned char* packed, unsigned bits, std::uint64_t count, unsigned char* out, std::uint64_t step)
{
    // A byte an index, in place: the strip's own form.
    if (bits == 8 && step == 1) {
        std::memcpy(out, packed, static_cast<std::size_t>(count));
        return;
    }
    const unsigned perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (std::uint64_t k = 0; k < count; ++k) {
        const unsigned shift = 8 - bits * (unsigned(k % perByte) + 1);
        out[k * step] = static_cast<unsigned char>((packed[k / perByte] >> shift) & mask);
    }
}

StripRefusal CheckIndicesWithinTable(const StripPicture& picture, const char* tableName)
{
    // A table of 256 entries or more gives every byte a colour.
    if (picture.table.size() >= 256)
        return {};
    for (std::uint64_t y = 0; y < picture.height; ++y) {
        const unsigned char* row = picture.Row(y);
        for (std::uint64_t x = 0; x < picture.width; ++x)
            if (row[x] >= picture.table.size())
                return RefuseDamaged((std::string("a pixel's colour index lies beyond its ") + tableName).c_str());
    }
    return {};
}

} // namespace conversion
