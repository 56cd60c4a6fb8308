/*
 * Works out the strip a library would make, without showing a message, so that a refused strip can
 * be explained. ExpectStrip reads a regular file as a library with a silent message service in
 * place. ExpectStripOf records the strip's size, each icon's width and height, and whether any
 * colour table differs from the first. DeclaredSizeOf reads only a file's first bytes, and
 * LocatePixel maps a strip pixel to its icon.
 */
#include "cli/strip_expectation.h"
#include "cli/library_reading.h"

#include "convert/loaded_icons.h"
#include "convert/strip_layout.h"
#include "library/dib.h"
#include "platform/core/exception_guard.h"
#include "platform/core/message_box.h"

#include <algorithm>
#include <fstream>
#include <filesystem>

namespace {

// Takes every message of a reading that only prepares an explanation: the
// conversion itself says what is wrong.
class SilentService final : public MessageBoxService {
public:
    // A yes/no question is answered No, so the silent reading agrees to nothing; every other
    // message gets OK.
    int Show(HWND, const CString&, const CString&, UINT style) override { return (style & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; }
};

bool SameTable(const conversion::IconImage& a, const conversion::IconImage& b)
{
    // Tables of different lengths differ without their bytes being compared.
    return a.paletteBytes == b.paletteBytes && std::equal(a.colorTable, a.colorTable + a.paletteBytes, b.colorTable);
}

std::optional<StripExpectation> Expect(const CString& name)
{
    CIconLibraryFile library;
    std::vector<conversion::IconImage> images;
    if (OpenAndReadLibrary(library, name) != LibraryReading::Read || conversion::DescribeLoadedIcons(library, images) != ConversionCause::None)
        return std::nullopt;
    return ExpectStripOf(images);
}

} // namespace

std::optional<StripExpectation> ExpectStripOf(const std::vector<conversion::IconImage>& images)
{
    conversion::StripLayout layout {};
    if (images.empty() || conversion::MeasureStrip(images, layout) != conversion::StripMeasure::Fits)
        return std::nullopt;
    StripExpectation strip { {}, layout.width, layout.height, false };
    for (const conversion::IconImage& image : images) {
        // A negative header width counts as 0 pixels.
        strip.icons.push_back({ static_cast<std::uint64_t>(std::max<std::int32_t>(image.infoHeader->biWidth, 0)), image.height });
        strip.tablesDiffer = strip.tablesDiffer || !SameTable(image, images.front());
    }
    return strip;
}

namespace {

// Only a regular file is read ahead: a pipe or a device would give the
// conversion what is left of it.
bool RegularFile(const CString& name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

} // namespace

std::optional<StripExpectation> ExpectStrip(const CString& name)
{
    if (!RegularFile(name))
        return std::nullopt;
    SilentService silent;
    ScopedMessageBoxService installed(&silent);
    std::optional<StripExpectation> strip;
    RunGuarded(nullptr, [&] { strip = Expect(name); });
    return strip;
}

std::optional<conversion::PictureSize> DeclaredSizeOf(const CString& name)
{
    if (!RegularFile(name))
        return std::nullopt;
    std::ifstream file(std::filesystem::path(name), std::ios::binary);
    unsigned char start[conversion::kPictureSizeBytes] = {};
    file.read(reinterpret_cast<char*>(start), sizeof(start));
    // A file shorter than kPictureSizeBytes passes only the bytes it has.
    const auto length = static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0));
    return conversion::DeclaredPictureSize({ start, length });
}

std::optional<PixelInIcon> LocatePixel(const StripExpectation& strip, std::uint64_t pictureHeight, std::uint64_t x, std::uint64_t y)
{
    if (y >= pictureHeight)
        return std::nullopt;
    // y counts from the top, but icon 0 takes the lowest rows, so the row is counted from the
    // bottom. Example: picture height 48, icons 16 and 32 rows high, y = 10: fromBottom = 37, past
    // the first icon's rows 0 to 15, so the pixel is in icon 2, row 32 - 1 - 21 = 10 from its top.
    const std::uint64_t fromBottom = pictureHeight - 1 - y;
    std::uint64_t firstRow = 0;
    for (std::size_t i = 0; i < strip.icons.size(); ++i) {
        const std::uint64_t height = strip.icons[i].height;
        if (fromBottom < firstRow + height)
            return PixelInIcon { i + 1, x, height - 1 - (fromBottom - firstRow) };
        firstRow += height;
    }
    return std::nullopt;
}
