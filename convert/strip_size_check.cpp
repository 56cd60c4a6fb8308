/*
 * Checks a picture read back against the strip the icons need and, for decoded forms, sizes it and
 * obtains its pixels. AdmitPicture runs AdmitPictureSize, which applies its own bound on far
 * larger pictures before CheckStripSize; each stops at the first refusal, and AdmitPictureSize
 * leaves `picture` unchanged when it refuses.
 */
#include "convert/strip_size_check.h"

#include <climits>
#include <cstring>

namespace conversion {

StripRefusal CheckStripSize(std::uint64_t width, std::uint64_t height, const StripLayout& needed)
{
    // Width is compared before height, so a picture short in both is refused as Narrower.
    if (width < needed.width)
        return Refuse(StripRefusalCause::Narrower);
    if (height < needed.height)
        return Refuse(StripRefusalCause::FewerRows);
    return {};
}

StripRefusal AdmitPictureSize(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel, const StripLayout& needed,
    StripPicture& picture)
{
    // Both below 2^32 in every form read: the product cannot wrap.
    // Rows are passed one by one: a picture 0 pixels wide is bounded by
    // its rows too.
    if (width > UINT32_MAX || height > UINT32_MAX || width * height > LargestPicturePixels(needed)
        || height > needed.height + LargestPicturePixels(needed))
        return Refuse(StripRefusalCause::FarTooLarge);
    if (StripRefusal refusal = CheckStripSize(width, height, needed))
        return refusal;
    picture.width = width;
    picture.height = height;
    picture.indexed = bytesPerPixel == 1;
    picture.stride = width * bytesPerPixel;
    return {};
}

StripRefusal AdmitPicture(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel, const StripLayout& needed,
    StripPicture& picture)
{
    if (StripRefusal refusal = AdmitPictureSize(width, height, bytesPerPixel, needed, picture))
        return refusal;
    // Stride times height is at most bytesPerPixel times LargestPicturePixels, bounded above
    // before anything is requested.
    picture.pixels.reset(static_cast<unsigned char*>(HeapAllocate(static_cast<SIZE_T>(picture.stride * height))));
    if (!picture.pixels)
        return Refuse(StripRefusalCause::NoMemory);
    picture.rows = picture.pixels.get();
    // Zeroed, so any byte no decoder writes reads as palette index 0 or as a fully transparent
    // black pixel.
    std::memset(picture.pixels.get(), 0, static_cast<std::size_t>(picture.stride * height));
    return {};
}

} // namespace conversion
