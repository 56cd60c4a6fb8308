// The strip of own colours on a build without libspng: no PNG is written.
#include "convert/png_colour_writer.h"

namespace conversion {

bool EncodeColourPng(std::span<const unsigned char>, const ColourStripLayout&, std::vector<unsigned char>&) { return false; }

} // namespace conversion
