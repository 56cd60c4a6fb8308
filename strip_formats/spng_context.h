// libspng's contexts as both PNG writers and the reader hold them, and the
// steps every writer takes: an encoder into memory for an 8-bit picture,
// and the finished file taken out of it.
#pragma once

#include <spng.h>

#include <cstdint>
#include <memory>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

struct SpngContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextDeleter>;

// An encoder that writes into memory, with the header of an 8-bit picture
// of `colourType` set; empty when libspng cannot make one or refuses the
// header.
SpngContext NewPngEncoder(std::uint64_t width, std::uint64_t height, std::uint8_t colourType);

// Moves the PNG file the encoder finished into `file`; false when there is
// none.
bool TakeEncodedPng(spng_ctx* encoder, std::vector<unsigned char>& file);

} // namespace conversion
