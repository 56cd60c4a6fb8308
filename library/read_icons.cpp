// Reading a library: the header, then for each icon of the chain its
// IconHeader, IconBitmap and IconGrid.
#include "library/icon_library_file.h"
#include "library/messages.h"

#include "platform/core/fill_text.h"
#include "platform/core/message_box.h"

#include <climits>
#include <cstring>
#include <memory>

namespace {

constexpr DWORD kLargestSeekableOffset = INT32_MAX;

// A chain may visit one record more than once, and every visit loads the
// record again. All records together may hold this many times the file's
// length, plus a fixed allowance; past that, a request counts as refused.
constexpr std::uint64_t kLoadPerFileByte = 4;
constexpr std::uint64_t kLoadAllowance = std::uint64_t(16) << 20;

// The reader's messages, each named once.
constexpr const char* kFileHeaderShort = "ReadIcons/Reading File Header - Error reading file\n";
constexpr const char* kWrongSignature = "Error in icon file <%1>.\n\nPlease delete and create new icons.";
constexpr const char* kWrongVersion = "Error, icon file <%1> is bad or incompatible version";
constexpr const char* kNoMemory = "Error while allocating memory\n";
constexpr const char* kIconHeaderUnseekable = "ReadIcons/Seeking Icon Header - Error seeking to position\n";
constexpr const char* kIconHeaderShort = "ReadIcons/Reading Icon Header - Error reading file\n";
constexpr const char* kIconBitmapUnseekable = "ReadIcons/Seeking Icon Bitmap - Error seeking\n";
constexpr const char* kGridUnseekable = "ReadIcons/Seeking Grid - Error seeking\n";
constexpr const char* kGridShort = "ReadIcons/Reading Grid - Error reading file\n";

// Shows the warning and gives the failed step's result.
int Refuse(const char* warning)
{
    ShowWarning(warning);
    return 0;
}

bool SignatureMatches(const IconFileHeader& header)
{
    // The comparison covers the terminating NUL at byte 70, so a text that
    // runs on past the 64 characters is refused too.
    return std::memcmp(header.szSignature, kLibrarySignature, sizeof(kLibrarySignature)) == 0;
}

// Hands a record that is owned until now over to the list; should the list
// be unable to grow, the owner still releases it.
template<typename List, typename Owner>
void Append(List& list, Owner& record)
{
    list.push_back(record.get());
    record.release();
}

} // namespace

bool CIconLibraryFile::BlockFitsInFile(std::uint64_t offset, std::uint64_t bytes)
{
    std::uint64_t length = GetLength();
    return offset <= length && bytes <= length - offset;
}

bool CIconLibraryFile::ReserveLoad(std::uint64_t bytes)
{
    std::uint64_t budget = kLoadPerFileByte * GetLength() + kLoadAllowance;
    if (bytes > budget - std::min(budget, m_bytesLoaded))
        return false;
    m_bytesLoaded += bytes;
    return true;
}

bool CIconLibraryFile::ReadExactly(void* buffer, UINT count, const char* warning)
{
    if (Read(buffer, count) == count)
        return true;
    if (warning)
        ShowWarning(warning);
    return false;
}

bool CIconLibraryFile::SeekTo(DWORD offset, const char* warning)
{
    try {
        // The offset goes to the file as the signed 32-bit value it is
        // stored as; one of 2^31 or more cannot be reached.
        Seek(static_cast<LONG>(offset), CFile::begin);
        return true;
    } catch (const CFileException&) {
        ShowWarning(warning);
        return false;
    }
}

int CIconLibraryFile::ReadIcons()
{
    m_silentRefusal = SilentRefusal::None;
    if (!ReadExactly(m_rawHeader, kFileHeaderBytes, kFileHeaderShort))
        return 0;
    std::memcpy(&m_header, m_rawHeader, sizeof(m_header));
    if (!SignatureMatches(m_header)) {
        ShowError(FillText(kWrongSignature, { GetFilePath() }));
        return 0;
    }
    if (m_header.wVersion != kLibraryVersion)
        return Refuse(FillText(kWrongVersion, { GetFilePath() }).c_str());

    // The records together hold about what the file holds.
    m_records.Expect(GetLength());
    DWORD offset = m_header.dwFirstIconOffset;
    for (int i = 0; i < m_header.nIcons; ++i) {
        if (!ReadIconHeaderAt(offset))
            return 0;
        offset = m_iconHeaders.back()->stored.dwNextOffset;
    }
    return 1;
}

// Reads the icon whose IconHeader lies at `offset`: the header, its bitmap
// and its grid. On failure the icon's header is released and out of the list.
int CIconLibraryFile::ReadIconHeaderAt(DWORD offset)
{
    // Owned here until it is in the list, so that a read that raises
    // releases it too.
    ArenaBlock<IconHeaderRecord> owned(ReserveLoad(sizeof(IconHeaderRecord))
            ? static_cast<IconHeaderRecord*>(m_records.Allocate(sizeof(IconHeaderRecord)))
            : nullptr,
        ArenaBlockDeleter(&m_records));
    if (!owned)
        return Refuse(kNoMemory);
    owned->grid = nullptr;
    if (!SeekTo(offset, kIconHeaderUnseekable) || !ReadExactly(&owned->stored, sizeof(IconHeader), kIconHeaderShort))
        return 0;
    // The stored link is meaningless in memory; the wide reference is `grid`.
    owned->stored.pGrid = 0;
    IconHeaderRecord& record = *owned;
    Append(m_iconHeaders, owned);

    if (!SeekTo(record.stored.dwBitmapOffset, kIconBitmapUnseekable) || !ReadIconBitmap() || !ReadIconGrid(record)) {
        DropLastIconHeader();
        return 0;
    }
    return 1;
}

int CIconLibraryFile::ReadIconGrid(IconHeaderRecord& record)
{
    IconHeader& header = record.stored;
    std::int64_t size = std::int64_t(header.nGridWidth) * header.nGridHeight * 2;
    DWORD offset = header.dwGridOffset;
    if (size == 0 || offset == 0) {
        header.nGridWidth = 0;
        header.nGridHeight = 0;
        return 1;
    }

    // Exactly one negative dimension gives a negative size, a request that
    // cannot be met; so does a size that a signed 32-bit count cannot hold.
    if (size < 0 || size > INT32_MAX)
        return Refuse(kNoMemory);
    // Before allocating, make sure the file can hold the whole grid, so that
    // a hostile size costs no memory; the outcome is the one that the seek
    // or the short read would have given.
    if (offset > kLargestSeekableOffset)
        return Refuse(kGridUnseekable);
    if (!BlockFitsInFile(offset, static_cast<std::uint64_t>(size)))
        return Refuse(kGridShort);

    void* grid = ReserveLoad(static_cast<std::uint64_t>(size)) ? m_records.Allocate(static_cast<SIZE_T>(size)) : nullptr;
    if (grid == nullptr)
        return Refuse(kNoMemory);
    record.grid = grid;
    return SeekTo(offset, kGridUnseekable) && ReadExactly(grid, static_cast<UINT>(size), kGridShort) ? 1 : 0;
}

int CIconLibraryFile::RefuseBitmap(SilentRefusal why)
{
    m_silentRefusal = why;
    return 0;
}

// Refused without a message; the cause is kept for LastSilentRefusal.
int CIconLibraryFile::ReadIconBitmap()
{
    BITMAPFILEHEADER fileHeader;
    if (!ReadExactly(&fileHeader, sizeof(fileHeader), nullptr) || fileHeader.bfType != kBitmapType)
        return RefuseBitmap(SilentRefusal::BitmapUnreadable);

    // bfSize counts the bytes that follow the file header.
    std::uint64_t bodyBytes = fileHeader.bfSize;
    std::uint64_t blockBytes = sizeof(fileHeader) + bodyBytes;
    // A block beyond any 32-bit size counts as a refused allocation.
    if (blockBytes > UINT32_MAX)
        return RefuseBitmap(SilentRefusal::BitmapMemoryRefused);
    // A block that the file cannot complete would fail its read; refuse it
    // before asking for the memory.
    if (!BlockFitsInFile(GetPosition(), bodyBytes))
        return RefuseBitmap(SilentRefusal::BitmapUnreadable);
    if (!ReserveLoad(blockBytes))
        return RefuseBitmap(SilentRefusal::LoadAllowanceReached);

    ArenaBlock<unsigned char> block(static_cast<unsigned char*>(m_records.Allocate(static_cast<SIZE_T>(blockBytes))),
        ArenaBlockDeleter(&m_records));
    if (!block)
        return RefuseBitmap(SilentRefusal::BitmapMemoryRefused);
    std::memcpy(block.get(), &fileHeader, sizeof(fileHeader));
    if (!ReadExactly(block.get() + sizeof(fileHeader), static_cast<UINT>(bodyBytes), nullptr))
        return RefuseBitmap(SilentRefusal::BitmapUnreadable);
    Append(m_iconBitmaps, block);
    return 1;
}

// Releases the IconHeader being read, with its grid, and takes it out of
// the list, so that the object never refers to a released record.
void CIconLibraryFile::DropLastIconHeader()
{
    IconHeaderRecord* record = m_iconHeaders.back();
    m_iconHeaders.pop_back();
    m_records.Release(record->grid);
    m_records.Release(record);
}
