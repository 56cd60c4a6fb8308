// Icon library to strip bitmap: the loaded icons' rows stacked into one
// 8-bit BMP, composed in memory and written with one write.
#include "convert/conversion_options.h"
#include "convert/conversion_outcome.h"
#include "convert/loaded_icons.h"
#include "convert/overwrite_question.h"
#include "convert/strip_layout.h"
#include "library/icon_library_file.h"
#include "library/messages.h"

#include "platform/core/memory.h"
#include "platform/core/message_box.h"

#include <cstring>
#include <memory>

using namespace conversion;

namespace {

// The strip's headers: the first icon's, with the strip's sizes.
void ComposeHeaders(const IconImage& first, const StripLayout& layout, unsigned char* strip)
{
    BITMAPFILEHEADER fileHeader = *first.fileHeader;
    BITMAPINFOHEADER infoHeader = *first.infoHeader;
    fileHeader.bfSize = static_cast<std::uint32_t>(layout.fileBytes);
    fileHeader.bfOffBits = static_cast<std::uint32_t>(layout.rowsOffset);
    infoHeader.biWidth = static_cast<std::int32_t>(layout.width);
    infoHeader.biHeight = static_cast<std::int32_t>(layout.height);
    infoHeader.biSizeImage = static_cast<std::uint32_t>(layout.imageBytes);
    std::memcpy(strip, &fileHeader, sizeof(fileHeader));
    std::memcpy(strip + sizeof(fileHeader), &infoHeader, sizeof(infoHeader));
    std::memcpy(strip + sizeof(fileHeader) + sizeof(infoHeader), first.colorTable, layout.paletteBytes);
}

// Every icon's rows, in icon order, each at the start of a strip row. The
// rest of a narrower icon's strip rows is zeroed, so that one library always
// gives the same strip; nothing else is zeroed, since the rows cover it.
// An icon of width 0 takes its rows all the same: they hold no bytes, so
// its whole span is zeroed at once, whatever their number.
void CopyRows(const std::vector<IconImage>& icons, const StripLayout& layout, unsigned char* strip)
{
    unsigned char* destination = strip + layout.rowsOffset;
    for (const IconImage& icon : icons) {
        if (icon.rowLength == 0) {
            std::memset(destination, 0, layout.width * icon.height);
            destination += layout.width * icon.height;
            continue;
        }
        const std::size_t rest = layout.width - icon.rowLength;
        const unsigned char* source = icon.rows;
        for (std::uint32_t row = 0; row < icon.height; ++row) {
            std::memcpy(destination, source, icon.rowLength);
            if (rest > 0)
                std::memset(destination + icon.rowLength, 0, rest);
            source += icon.rowLength;
            destination += layout.width;
        }
    }
}

// Writes the composed strip, in the form the options ask for.
bool WriteStrip(CFile& output, std::span<const unsigned char> strip, const StripLayout& layout, const ConversionOptions& options)
{
    if (!options.encodeStrip) {
        output.Write(strip.data(), static_cast<UINT>(strip.size()));
        return true;
    }
    std::vector<unsigned char> file;
    if (!options.encodeStrip(strip, layout, file)) {
        ShowWarning("The first icon's colour table cannot be the palette of a PNG picture.  Unable to convert.");
        return false;
    }
    output.Write(file.data(), static_cast<UINT>(file.size()));
    return true;
}

} // namespace

int CIconLibraryFile::BuildBmpFile(const char* outputName)
{
    ConversionOutcome outcome;
    return BuildBmpFile(outputName, {}, outcome);
}

int CIconLibraryFile::BuildBmpFile(const char* outputName, const ConversionOptions& options, ConversionOutcome& outcome)
{
    outcome = ConversionOutcome::Failed;

    // A library that cannot make a strip is refused before the output is
    // asked about, created or cut.
    std::vector<IconImage> icons;
    if (!DescribeLoadedIcons(*this, icons))
        return 0;
    StripLayout layout {};
    switch (MeasureStrip(icons, layout)) {
    case StripMeasure::Fits:
        break;
    case StripMeasure::NoPixels:
        ShowWarning("The icons of this library hold no pixels.  Unable to convert.");
        return 0;
    case StripMeasure::TooLarge:
        ShowWarning("The icons of this library are too large for one strip bitmap.  Unable to convert.");
        return 0;
    }

    if (!MayWriteOutput(outputName)) {
        outcome = ConversionOutcome::Declined;
        return 1;
    }
    CFile output;
    if (!output.Open(outputName, CFile::modeCreate | CFile::modeReadWrite)) {
        ShowWarning("Error opening Output File");
        return 0;
    }

    auto bytes = static_cast<SIZE_T>(layout.fileBytes);
    HeapBlock strip(static_cast<unsigned char*>(HeapAllocateOrThrow(bytes)));
    ComposeHeaders(icons.front(), layout, strip.get());
    CopyRows(icons, layout, strip.get());

    if (!WriteStrip(output, { strip.get(), bytes }, layout, options))
        return 0;
    output.Close();
    strip.reset();

    ShowMessage("Conversion complete.", kUtilityCaption, MB_OK);
    ReleaseRecords();
    outcome = ConversionOutcome::Written;
    return 1;
}
