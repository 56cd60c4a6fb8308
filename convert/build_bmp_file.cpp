// Icon library to strip bitmap: the loaded icons' rows stacked into one
// 8-bit BMP (or, for the command line, a picture of each icon in its own
// colours), composed in memory, written with one write beside the output
// and put in its place once whole.
#include "convert/conversion_texts.h"
#include "convert/conversions.h"
#include "convert/loaded_icons.h"
#include "convert/overwrite_question.h"
#include "convert/own_colour_table.h"
#include "convert/own_colours_strip.h"
#include "convert/strip_layout.h"
#include "library/messages.h"

#include "platform/core/memory.h"
#include "platform/core/message_box.h"
#include "platform/core/replacement_file.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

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

// A strip composed in memory, as the BMP it was composed as or in the form
// an encoder made of it.
struct ComposedStrip {
    HeapBlock bmp;
    std::uint64_t bmpBytes = 0;
    bool encoded = false;
    std::vector<unsigned char> file;

    std::span<const unsigned char> File() const
    {
        return encoded ? std::span<const unsigned char>(file) : std::span<const unsigned char>(bmp.get(), static_cast<std::size_t>(bmpBytes));
    }
};

// The ordinary strip: the icons' indices in the first icon's colours.
void ComposeIndexedStrip(const std::vector<IconImage>& icons, const StripLayout& layout, ComposedStrip& composed)
{
    composed.bmpBytes = layout.fileBytes;
    composed.bmp.reset(static_cast<unsigned char*>(HeapAllocateOrThrow(static_cast<SIZE_T>(layout.fileBytes))));
    ComposeHeaders(icons.front(), layout, composed.bmp.get());
    CopyRows(icons, layout, composed.bmp.get());
}

ConversionCause CauseOf(EncodeFailure failure)
{
    switch (failure) {
    case EncodeFailure::None:
        break;
    case EncodeFailure::TableUnfit:
        return ConversionCause::PngTableUnfit;
    case EncodeFailure::NoColumns:
        return ConversionCause::PngNoColumns;
    case EncodeFailure::EncoderFailed:
        return ConversionCause::PngEncoderFailed;
    }
    return ConversionCause::None;
}

ConversionCause ComposeAsPng(const std::vector<IconImage>& icons, const StripLayout& layout, const ConversionOptions& options,
    ComposedStrip& composed)
{
    ComposeIndexedStrip(icons, layout, composed);
    const EncodeFailure failure
        = options.encodeStrip({ composed.bmp.get(), static_cast<std::size_t>(composed.bmpBytes) }, layout, composed.file);
    if (failure != EncodeFailure::None)
        return CauseOf(failure);
    composed.encoded = true;
    composed.bmp.reset();
    return ConversionCause::None;
}

// Pixels whose index lies beyond their icon's table are shown in a colour
// of the strip's choosing: the user learns which.
void NoteIndicesBeyondTables(const std::vector<IconImage>& icons)
{
    IndicesBeyondTables beyond = FindIndicesBeyondTables(icons);
    if (beyond.pixels > 0)
        ShowMessage(IndicesBeyondTablesNote(beyond.pixels, beyond.firstIcon + 1), kUtilityCaption, MB_OK | MB_ICONINFORMATION);
}

ConversionCause ComposeOwnColours(const std::vector<IconImage>& icons, const StripLayout& layout, const ConversionOptions& options,
    ComposedStrip& composed)
{
    ColourStripLayout colours {};
    if (!MeasureColourStrip(layout, colours))
        return ConversionCause::OwnColoursTooLarge;
    composed.bmpBytes = colours.fileBytes;
    composed.bmp.reset(static_cast<unsigned char*>(HeapAllocateOrThrow(static_cast<SIZE_T>(colours.fileBytes))));
    ComposeOwnColoursStrip(icons, colours, composed.bmp.get());
    if (!options.encodeColourStrip)
        return ConversionCause::None;
    composed.encoded = options.encodeColourStrip({ composed.bmp.get(), static_cast<std::size_t>(composed.bmpBytes) }, colours, composed.file);
    if (!composed.encoded)
        return ConversionCause::OwnColoursPngFailed;
    composed.bmp.reset();
    return ConversionCause::None;
}

// The strip in the form asked for, in memory.
ConversionCause Compose(const std::vector<IconImage>& icons, const StripLayout& layout, const ConversionOptions& options,
    ComposedStrip& composed)
{
    if (options.ownColours)
        return ComposeOwnColours(icons, layout, options, composed);
    if (options.encodeStrip)
        return ComposeAsPng(icons, layout, options, composed);
    ComposeIndexedStrip(icons, layout, composed);
    return ConversionCause::None;
}

ConversionCause CauseOf(StripMeasure measure)
{
    switch (measure) {
    case StripMeasure::Fits:
        break;
    case StripMeasure::NoRows:
        return ConversionCause::NoRows;
    case StripMeasure::TooLarge:
        return ConversionCause::TooLarge;
    }
    return ConversionCause::None;
}

} // namespace

int CIconLibraryFile::BuildBmpFile(const char* outputName)
{
    return BuildStrip(*this, outputName, {}).Succeeded() ? 1 : 0;
}

namespace conversion {

ConversionResult BuildStrip(CIconLibraryFile& library, const char* outputName, const ConversionOptions& options)
{
    // A library that cannot make a strip is refused before the output is
    // asked about, created or cut.
    std::vector<IconImage> icons;
    if (ConversionCause cause = DescribeLoadedIcons(library, icons); cause != ConversionCause::None)
        return { ConversionOutcome::Failed, cause };
    StripLayout layout {};
    if (ConversionCause cause = CauseOf(MeasureStrip(icons, layout)); cause != ConversionCause::None)
        return RefuseConversion(cause);

    // The strip is composed, and encoded, before the output is asked about,
    // created or cut: encoding can refuse, and memory can run short.
    ComposedStrip composed;
    if (ConversionCause cause = Compose(icons, layout, options, composed); cause != ConversionCause::None)
        return RefuseConversion(cause);

    if (!MayWriteOutput(outputName))
        return { ConversionOutcome::Declined };
    // Written beside the output and put in its place whole: a failure on
    // the way leaves an existing output as it was.
    ReplacementFile output;
    if (!output.Open(outputName))
        return RefuseConversion(ConversionCause::OutputUnopenable);
    std::span<const unsigned char> file = composed.File();
    output.Write(file.data(), static_cast<UINT>(file.size()));
    output.Commit();
    composed = {};

    if (options.ownColours)
        NoteIndicesBeyondTables(icons);
    ShowMessage(kConversionComplete, kUtilityCaption, MB_OK);
    library.ReleaseRecords();
    return { ConversionOutcome::Written };
}

} // namespace conversion
