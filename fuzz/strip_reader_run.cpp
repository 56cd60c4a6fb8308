#include "fuzz/strip_reader_run.h"

#include "convert/any_strip_decoder.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Broken(const char* promise)
{
    std::fprintf(stderr, "The strip reader broke its promise: %s\n", promise);
    std::abort();
}

void CheckPicture(const conversion::StripPicture& picture, const conversion::StripLayout& needed)
{
    if (picture.width * picture.height > conversion::LargestPicturePixels(needed))
        Broken("a picture beyond the proportion bound");
    if (picture.width < needed.width || picture.height < needed.height)
        Broken("a picture smaller than the strip");
    if (!picture.indexed)
        return;
    for (std::uint64_t row = 0; row < picture.height; ++row)
        for (std::uint64_t x = 0; x < picture.width; ++x)
            if (picture.Row(row)[x] >= picture.table.size())
                Broken("an index beyond the table");
}

} // namespace

StripReadReport ReadStripInput(std::span<const std::uint8_t> input)
{
    // The strip of a library of one 4 x 1 icon: every picture is as large.
    const conversion::StripLayout needed = conversion::LayoutOf(4, 1, 1024);
    conversion::StripPicture picture;
    StripReadReport report;
    if (conversion::DecodeAnyStrip(input, needed, picture))
        return report;
    CheckPicture(picture, needed);
    report.read = true;
    report.width = picture.width;
    report.height = picture.height;
    return report;
}
