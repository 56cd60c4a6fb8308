// PNG on a build without libspng: a PNG strip reads as a form this build
// does not know, and none is written.
#include "convert/png_codec.h"

namespace conversion {

StripRefusal DecodePng(std::span<const unsigned char>, const StripLayout&, StripPicture&)
{
    return Refuse(StripRefusalCause::UnknownForm);
}

EncodeFailure EncodePng(std::span<const unsigned char>, const StripLayout&, std::vector<unsigned char>&)
{
    return EncodeFailure::EncoderFailed;
}

} // namespace conversion
