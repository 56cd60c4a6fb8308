#include "convert/take_strip.h"

#include "convert/own_colours_rows.h"
#include "convert/strict_strip_reader.h"

#include <cassert>

namespace conversion {

namespace {

// Reads the whole file into `bytes` and decodes it; a file far larger than
// any picture the icons could need is refused before it is read. The
// picture may refer to rows in `bytes`.
StripRefusal DecodeWholeFile(CFile& strip, const StripLayout& needed, StripDecoder decode, HeapBlock& bytes, StripPicture& picture)
{
    std::uint64_t length = strip.GetLength();
    if (length > LargestPictureFileBytes(needed) || length > UINT32_MAX)
        return Refuse(StripRefusalCause::FarTooLarge);
    bytes.reset(static_cast<unsigned char*>(HeapAllocate(static_cast<SIZE_T>(length))));
    if (!bytes && length > 0)
        return Refuse(StripRefusalCause::NoMemory);
    if (strip.Read(bytes.get(), static_cast<UINT>(length)) < length)
        return Refuse(StripRefusalCause::RowsShort);
    return decode({ bytes.get(), static_cast<std::size_t>(length) }, needed, picture);
}

} // namespace

StripRefusal TakeStrip(CFile& strip, std::vector<IconImage>& icons, StripDecoder decode, StripTaken& taken, bool ownColours)
{
    // The strip the icons make: a picture read back must be as large.
    StripLayout needed {};
    MeasureStrip(icons, needed);
    // The file's bytes live as long as the picture, which may refer to them.
    HeapBlock fileBytes;
    StripPicture picture;
    StripRefusal refusal = decode ? DecodeWholeFile(strip, needed, decode, fileBytes, picture) : ReadStripStrictly(strip, needed, picture);
    if (refusal)
        return refusal;
    taken.form = picture.form;
    if (ownColours)
        return TakeOwnColours(picture, icons, taken.reading);
    // Only the way back of own colours is given a decoder that keeps three
    // bytes a pixel.
    assert(picture.indexed || picture.colourBytes == 4);
    return TakeIconRows(picture, icons, taken.reading);
}

} // namespace conversion
