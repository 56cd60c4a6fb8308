#include "fuzz/strip_reader_run.h"

#include "convert/any_strip_decoder.h"
#include "convert/png_codec.h"
#ifndef QUINTARO_NO_PNG
#include "fuzz/png_second_look.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// Every PNG read is decoded a second time by libspng on its own: both must
// give the same colours.
void CheckSecondLook(std::span<const std::uint8_t> input, const conversion::StripPicture& picture)
{
#ifndef QUINTARO_NO_PNG
    using conversion::kPngSignature;
    if (input.size() < sizeof(kPngSignature) || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), input.begin()))
        return;
    std::string difference = CompareWithLibspng(input, picture);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        Broken("a PNG read otherwise than libspng reads it");
    }
#else
    (void)input;
    (void)picture;
#endif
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
    CheckSecondLook(input, picture);
    report.read = true;
    report.width = picture.width;
    report.height = picture.height;
    return report;
}
