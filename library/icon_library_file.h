// CIconLibraryFile: an open icon library file and, once read, its records
// in memory. The conversions between a library and a strip bitmap are
// members too, so that they work on the loaded records directly.
#pragma once

#include "library/records.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"
#include "platform/core/record_arena.h"

#include <vector>

// An IconHeader as held in memory: the 92 stored bytes, then the reference
// to the icon's loaded IconGrid, which a 32-bit pGrid cannot hold here.
// When no grid was loaded, grid is nullptr and nGridWidth and nGridHeight
// are 0.
struct IconHeaderRecord {
    IconHeader stored;
    void* grid;
};

// Why ReadIcons returned 0 without a message: the reader refuses an
// IconBitmap that it cannot load silently, and a command line still has to
// say why.
enum class SilentRefusal {
    None,
    // Cut short, not beginning with "BM", or larger than the file holds.
    BitmapUnreadable,
    // The records loaded so far took all the memory a file of this length
    // may need; a chain that runs in a circle gets there.
    LoadAllowanceReached,
    BitmapMemoryRefused,
};

class CIconLibraryFile : public CFile {
public:
    static constexpr int kFileHeaderBytes = 382;

    CIconLibraryFile();
    ~CIconLibraryFile() override;

    // Reads the header and the whole chain of icons from the start of the
    // open file. Returns 1 on success (also for a library without icons), 0
    // after showing the failure's message, if it has one.
    int ReadIcons();
    // Reads one IconBitmap at the current position and appends it; 0 on
    // failure, without a message.
    int ReadIconBitmap();

    // The conversions, defined with them (convert/): 1 when written or the
    // overwrite was declined, 0 after showing why not. Writes the loaded
    // library out as one strip bitmap.
    int BuildBmpFile(const char* outputName);
    // Reads this library and writes a copy of it with the icons' pixel rows
    // taken from the strip bitmap.
    int BuildIcoFile(const CString& outputName, const CString& stripName);

    // Releases every loaded record, for each index the IconBitmap, then the
    // icon's IconGrid, then its IconHeader, and empties both lists; then
    // gives the load's memory back.
    void ReleaseRecords();

    // Why the last ReadIcons returned 0 without a message; None when it
    // showed one, or succeeded.
    SilentRefusal LastSilentRefusal() const { return m_silentRefusal; }

    unsigned char m_rawHeader[kFileHeaderBytes];
    IconFileHeader m_header;
    std::vector<IconHeaderRecord*> m_iconHeaders;
    std::vector<unsigned char*> m_iconBitmaps;

private:
    // One step of the reader each: an exact read and a seek from the start,
    // which show `warning` when they fail (a read without one fails silently).
    bool ReadExactly(void* buffer, UINT count, const char* warning);
    bool SeekTo(DWORD offset, const char* warning);
    int ReadIconHeaderAt(DWORD offset);
    int ReadIconGrid(IconHeaderRecord& record);
    void DropLastIconHeader();
    bool BlockFitsInFile(std::uint64_t offset, std::uint64_t bytes);
    bool ReserveLoad(std::uint64_t bytes);

    int RefuseBitmap(SilentRefusal why);

    SilentRefusal m_silentRefusal = SilentRefusal::None;
    // Where every record of the load comes from: each is a block of its own,
    // released on its own, and the memory goes back as one (ReleaseRecords).
    RecordArena m_records;
    // What the records read so far hold; a chain may read one record many
    // times, and this keeps the total in proportion to the file.
    std::uint64_t m_bytesLoaded = 0;
};
