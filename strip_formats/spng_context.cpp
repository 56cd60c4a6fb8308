/*
 * Builds libspng encoders that write into memory, and copies their finished file out; a writer
 * calls NewPngEncoder, encodes, then TakeEncodedPng.
 */
#include "strip_formats/spng_context.h"

#include <cstdlib>

namespace conversion {

SpngContext NewPngEncoder(std::uint64_t width, std::uint64_t height, std::uint8_t colourType)
{
    SpngContext encoder(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!encoder)
        return nullptr;
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header {};
    // Width and height are narrowed to the header's 32-bit fields here, and spng_set_ihdr then
    // judges the header.
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = colourType;
    if (spng_set_ihdr(encoder.get(), &header) != 0)
        return nullptr;
    return encoder;
}

bool TakeEncodedPng(spng_ctx* encoder, std::vector<unsigned char>& file)
{
    std::size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(encoder, &length, &error);
    if (buffer == nullptr)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    file.assign(bytes, bytes + length);
    // Once the bytes are copied into `file`, the encoder's buffer is no longer needed and is freed
    // here.
    std::free(buffer);
    return true;
}

} // namespace conversion
