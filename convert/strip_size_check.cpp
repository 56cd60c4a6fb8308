#include "convert/strip_size_check.h"

namespace conversion {

StripRefusal CheckStripSize(std::uint64_t width, std::uint64_t height, const StripLayout& needed)
{
    if (width < needed.width)
        return Refuse(StripRefusalCause::Narrower);
    if (height < needed.height)
        return Refuse(StripRefusalCause::FewerRows);
    return {};
}

} // namespace conversion
