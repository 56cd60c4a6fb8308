#include "fuzz/strip_reader_run.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/colour_strip_decoder.h"
#include "convert/own_colours_rows.h"
#include "strip_formats/png_codec.h"
#include "strip_formats/picture_size.h"
#include "library/records.h"
#ifndef _WIN32
#include "fuzz/png_second_look.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
#ifndef _WIN32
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

// An IconBitmap block of one icon 3 pixels wide and 1 high, with a table of
// 16 entries that holds one colour twice; its pixels use an index beyond
// the table, and its rounding byte is marked.
constexpr std::size_t kTableEntries = 16;
constexpr unsigned char kPixels[4] = { 2, 200, 9, 0xAB };

std::vector<unsigned char> SmallIconBlock()
{
    std::vector<unsigned char> block(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 4 * kTableEntries + sizeof(kPixels));
    BITMAPFILEHEADER file {};
    file.bfType = kBitmapType;
    file.bfSize = static_cast<std::uint32_t>(block.size() - sizeof(file));
    BITMAPINFOHEADER info {};
    info.biSize = sizeof(info);
    info.biWidth = 3;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biClrUsed = kTableEntries;
    std::memcpy(block.data(), &file, sizeof(file));
    std::memcpy(block.data() + sizeof(file), &info, sizeof(info));
    unsigned char* table = block.data() + sizeof(file) + sizeof(info);
    for (std::size_t i = 0; i < 4 * kTableEntries; ++i)
        table[i] = static_cast<unsigned char>(i * 37);
    std::memcpy(table + 4 * 9, table + 4 * 2, 4); // entry 9 repeats entry 2
    std::memcpy(table + 4 * kTableEntries, kPixels, sizeof(kPixels));
    return block;
}

// Takes the picture by the icon's own table, as --own-colours does, and
// checks what that promises: an index inside the table or the one the
// pixel had, the rounding byte untouched, a refusal naming the icon and a
// pixel of it.
void CheckOwnColours(const conversion::StripPicture& picture)
{
    std::vector<unsigned char> block = SmallIconBlock();
    std::vector<conversion::IconImage> icons(1);
    if (conversion::DescribeIconImage(block.data(), icons[0]) != conversion::IconImageProblem::None)
        Broken("the small icon is not taken");
    conversion::StripReading reading;
    conversion::StripRefusal refusal = conversion::TakeOwnColours(picture, icons, reading);
    const unsigned char* rows = icons[0].rows;
    if (rows[3] != kPixels[3])
        Broken("a rounding byte changed");
    if (refusal.cause == conversion::StripRefusalCause::ColoursMissingFromIcon
        && (refusal.icon != 1 || refusal.x >= 3 || refusal.y != picture.height - 1 || refusal.pixels == 0))
        Broken("a refusal that names no pixel of the icon");
    if (refusal)
        return;
    for (std::size_t x = 0; x < 3; ++x)
        if (rows[x] >= kTableEntries && rows[x] != kPixels[x])
            Broken("an index beyond the table that the pixel did not have");
}

// The size the command line reads from a picture's first header is the size
// of the picture the decoders read.
void CheckDeclaredSize(std::span<const std::uint8_t> input, const conversion::StripPicture& picture)
{
    auto declared = conversion::DeclaredPictureSize(input.first(std::min(input.size(), conversion::kPictureSizeBytes)));
    if (!declared || declared->width != picture.width || declared->height != picture.height)
        Broken("a declared size other than the picture's");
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
    CheckDeclaredSize(input, picture);
    report.read = true;
    report.width = picture.width;
    report.height = picture.height;
    // The way back of own colours reads a 24-bit BMP where the file holds it.
    conversion::StripPicture colours;
    if (!conversion::DecodeColourStrip(input, needed, colours)) {
        CheckPicture(colours, needed);
        CheckOwnColours(colours);
    }
    return report;
}
