// Strip bitmap to icon library: a byte-for-byte copy of the original
// library, with each icon's pixel rows replaced by its rows of the strip,
// written beside the output and put in its place once whole.
#include "convert/conversion_texts.h"
#include "convert/conversions.h"
#include "convert/loaded_icons.h"
#include "convert/overwrite_question.h"
#include "convert/take_strip.h"
#include "library/messages.h"

#include "platform/core/memory.h"
#include "platform/core/message_box.h"
#include "platform/core/replacement_file.h"

#include <climits>
#include <cstring>
#include <memory>

using namespace conversion;

namespace {

constexpr SIZE_T kLargestCopyBuffer = 100000;
constexpr SIZE_T kCopyBufferStep = 10000;

bool NamesTheSameFile(const CString& a, const CString& b)
{
    CFile::Identity first, second;
    return CFile::GetIdentity(a.c_str(), first) && CFile::GetIdentity(b.c_str(), second) && first == second;
}

// A buffer of 100000 bytes, or 10000 bytes less each time memory is short.
HeapBlock ObtainCopyBuffer(SIZE_T& size)
{
    for (size = kLargestCopyBuffer; size >= kCopyBufferStep; size -= kCopyBufferStep) {
        if (void* block = HeapAllocate(size))
            return HeapBlock(static_cast<unsigned char*>(block));
    }
    size = 0;
    return nullptr;
}

// Copies `from` whole, from its start, to `to`, through `buffer` of `size` bytes.
void CopyWholeFile(CFile& from, ReplacementFile& to, unsigned char* buffer, SIZE_T size)
{
    from.Seek(0, CFile::begin);
    for (;;) {
        UINT got = from.Read(buffer, static_cast<UINT>(size));
        to.Write(buffer, got);
        if (got < size)
            return;
    }
}

// Positions `output` at an icon's rows; a place that a signed 32-bit
// offset cannot reach fails as the seek itself would.
bool SeekToRows(ReplacementFile& output, std::uint64_t position)
{
    try {
        if (position > INT32_MAX)
            throw CFileException(CFileException::badSeek, 0, "");
        output.Seek(static_cast<LONG>(position), CFile::begin);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

// Writes each icon's rows, now those of the strip, over the icon's rows in
// the output, in icon order.
bool WriteIconRows(ReplacementFile& output, const std::vector<IconHeaderRecord*>& headers, const std::vector<IconImage>& icons)
{
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const IconImage& icon = icons[i];
        std::uint64_t rowsAt = std::uint64_t(headers[i]->stored.dwBitmapOffset) + sizeof(BITMAPFILEHEADER)
            + sizeof(BITMAPINFOHEADER) + icon.paletteBytes;
        if (!SeekToRows(output, rowsAt))
            return false;
        output.Write(icon.rows, static_cast<UINT>(std::uint64_t(icon.rowLength) * icon.height));
    }
    return true;
}

} // namespace

int CIconLibraryFile::BuildIcoFile(const CString& outputName, const CString& stripName)
{
    return BuildLibraryCopy(*this, outputName, stripName, {}).Succeeded() ? 1 : 0;
}

namespace conversion {

ConversionResult BuildLibraryCopy(CIconLibraryFile& library, const CString& outputName, const CString& stripName,
    const ConversionOptions& options)
{
    // Creating the output would cut the strip before it is read.
    if (NamesTheSameFile(outputName, stripName))
        return RefuseConversion(ConversionCause::OutputIsTheStrip);
    // Everything that can refuse the strip does so before the output is
    // asked about, created or cut: the library and the strip are read and
    // the strip taken into the icons' rows in memory first.
    CFile strip;
    if (!strip.Open(stripName.c_str(), CFile::modeRead))
        return RefuseConversion(ConversionCause::StripUnopenable, { stripName });
    if (!library.ReadIcons())
        return LibraryRefusal(library);
    std::vector<IconImage> icons;
    if (ConversionCause cause = DescribeLoadedIcons(library, icons); cause != ConversionCause::None)
        return { ConversionOutcome::Failed, cause };
    StripTaken taken;
    if (StripRefusal refusal = TakeStrip(strip, icons, options.decodeStrip, taken, options.ownColours))
        return RefuseStrip(refusal);
    SIZE_T copyBytes = 0;
    HeapBlock copyBuffer = ObtainCopyBuffer(copyBytes);
    if (!copyBuffer)
        return RefuseConversion(ConversionCause::CopyBufferRefused);

    if (!MayWriteOutput(outputName.c_str()))
        return { ConversionOutcome::Declined };
    // Written beside the output and put in its place whole: a failure on
    // the way leaves an existing output as it was.
    ReplacementFile output;
    if (!output.Open(outputName.c_str()))
        return RefuseConversion(ConversionCause::OutputUnopenable);
    CopyWholeFile(library, output, copyBuffer.get(), copyBytes);
    copyBuffer.reset();
    if (!WriteIconRows(output, library.m_iconHeaders, icons))
        return RefuseConversion(ConversionCause::RowsUnseekable);

    strip.Close();
    output.Commit();
    library.ReleaseRecords();
    ShowMessage(kConversionComplete, kUtilityCaption, MB_OK);
    return { ConversionOutcome::Written };
}

} // namespace conversion
