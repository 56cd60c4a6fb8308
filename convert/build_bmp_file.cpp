// Icon library to strip bitmap: the loaded icons' rows stacked into one
// 8-bit BMP (or, for the command line, a picture of each icon in its own
// colours), composed in memory and written with one write.
#include "convert/conversion_options.h"
#include "convert/conversion_outcome.h"
#include "convert/loaded_icons.h"
#include "convert/overwrite_question.h"
#include "convert/own_colour_table.h"
#include "convert/own_colours_strip.h"
#include "convert/strip_layout.h"
#include "library/icon_library_file.h"
#include "library/messages.h"

#include "platform/core/memory.h"
#include "platform/core/message_box.h"

#include <cstring>
#include <memory>
#include <span>
#include <string>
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

bool ComposeAsPng(const std::vector<IconImage>& icons, const StripLayout& layout, const ConversionOptions& options,
    ComposedStrip& composed)
{
    ComposeIndexedStrip(icons, layout, composed);
    switch (options.encodeStrip({ composed.bmp.get(), static_cast<std::size_t>(composed.bmpBytes) }, layout, composed.file)) {
    case EncodeFailure::None:
        break;
    case EncodeFailure::TableUnfit:
        ShowWarning("The first icon's colour table cannot be the palette of a PNG picture.  Unable to convert.");
        return false;
    case EncodeFailure::NoColumns:
        ShowWarning("The icons of this library have no columns, and a PNG picture cannot be 0 pixels wide; write the strip as a BMP.  "
                    "Unable to convert.");
        return false;
    case EncodeFailure::EncoderFailed:
        ShowWarning("The PNG encoder could not write the strip as a PNG picture.  Unable to convert.");
        return false;
    }
    composed.encoded = true;
    composed.bmp.reset();
    return true;
}

// Pixels whose index lies beyond their icon's table are shown in a colour
// of the strip's choosing: the user learns which.
void NoteIndicesBeyondTables(const std::vector<IconImage>& icons)
{
    IndicesBeyondTables beyond = FindIndicesBeyondTables(icons);
    if (beyond.pixels == 0)
        return;
    const std::string icon = std::to_string(beyond.firstIcon + 1);
    const std::string note = beyond.pixels == 1
        ? "Note: 1 pixel, in icon " + icon
            + ", has a colour index beyond its icon's colour table; the strip shows it in magenta (red 255, green 0, blue 255), "
              "and converting back keeps its index while it keeps that colour."
        : "Note: " + std::to_string(beyond.pixels) + " pixels, the first of them in icon " + icon
            + ", have a colour index beyond their icon's colour table; the strip shows them in magenta (red 255, green 0, blue 255), "
              "and converting back keeps their indices while they keep that colour.";
    ShowMessage(note, kUtilityCaption, MB_OK | MB_ICONINFORMATION);
}

bool ComposeOwnColours(const std::vector<IconImage>& icons, const StripLayout& layout, const ConversionOptions& options,
    ComposedStrip& composed)
{
    ColourStripLayout colours {};
    if (!MeasureColourStrip(layout, colours)) {
        ShowWarning("The icons of this library are too large for one strip bitmap of their own colours.  Unable to convert.");
        return false;
    }
    composed.bmpBytes = colours.fileBytes;
    composed.bmp.reset(static_cast<unsigned char*>(HeapAllocateOrThrow(static_cast<SIZE_T>(colours.fileBytes))));
    ComposeOwnColoursStrip(icons, colours, composed.bmp.get());
    if (!options.encodeColourStrip)
        return true;
    composed.encoded = options.encodeColourStrip({ composed.bmp.get(), static_cast<std::size_t>(composed.bmpBytes) }, colours, composed.file);
    if (!composed.encoded) {
        ShowWarning("The strip of own colours cannot be written as a PNG picture.  Unable to convert.");
        return false;
    }
    composed.bmp.reset();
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
    case StripMeasure::NoRows:
        ShowWarning("The icons of this library hold no pixels.  Unable to convert.");
        return 0;
    case StripMeasure::TooLarge:
        ShowWarning("The icons of this library are too large for one strip bitmap.  Unable to convert.");
        return 0;
    }

    // The strip is composed, and encoded, before the output is asked about,
    // created or cut: encoding can refuse, and memory can run short.
    ComposedStrip composed;
    if (options.ownColours) {
        if (!ComposeOwnColours(icons, layout, options, composed))
            return 0;
    } else if (options.encodeStrip) {
        if (!ComposeAsPng(icons, layout, options, composed))
            return 0;
    } else {
        ComposeIndexedStrip(icons, layout, composed);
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
    std::span<const unsigned char> file = composed.File();
    output.Write(file.data(), static_cast<UINT>(file.size()));
    output.Close();
    composed = {};

    if (options.ownColours)
        NoteIndicesBeyondTables(icons);
    ShowMessage("Conversion complete.", kUtilityCaption, MB_OK);
    ReleaseRecords();
    outcome = ConversionOutcome::Written;
    return 1;
}
