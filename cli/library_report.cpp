/*
 * Builds the lines of the info report: version and icon count, then one line per icon with its
 * header and bitmap offsets, its bitmap's size and colour depth, its grid and the strip rows it
 * would take. Notes follow for colour tables that differ from icon 1's, with a pointer to
 * --own-colours, and for pixels that index past their table.
 */
#include "cli/library_report.h"
#include "library/bitmap_block_view.h"

#include "convert/own_colour_table.h"
#include "library/dib.h"

#include <algorithm>

namespace {

using std::to_string;

std::string DescribeBitmap(const BitmapBlockView& view)
{
    const BITMAPINFOHEADER* info = view.InfoHeader();
    // A null information header means the block is too short to describe, so only its length is
    // given.
    if (info == nullptr)
        return "bitmap of " + to_string(view.Length()) + " bytes, too short for its information header";
    std::string text = to_string(std::int32_t(info->biWidth)) + " x " + to_string(std::int32_t(info->biHeight)) + ", "
        + to_string(std::uint16_t(info->biBitCount)) + " bits per pixel, " + to_string(DibColorCount(info)) + " colours";
    if (!view.ColourTable())
        text += " (the colour table runs past the end of the bitmap)";
    return text;
}

std::string DescribeGrid(const IconHeaderRecord& record)
{
    // The reader sets both dimensions to 0 when it loaded no grid.
    if (record.grid == nullptr)
        return "no grid";
    return "grid " + to_string(std::int16_t(record.stored.nGridWidth)) + " x " + to_string(std::int16_t(record.stored.nGridHeight));
}

using ColourTable = std::optional<std::span<unsigned char>>;

// A table that runs past its block counts as different from one that fits.
bool SameColours(const ColourTable& a, const ColourTable& b)
{
    // Two absent tables count as equal; one absent and one present do not.
    if (!a || !b)
        return !a && !b;
    return std::ranges::equal(*a, *b);
}

// Pixels whose index has no colour in their icon's table, as the strip of
// own colours shows them; only for an icon that the conversions take.
std::string BeyondTableNote(unsigned char* block, const std::string& number)
{
    conversion::IconImage icon {};
    // Icons that DescribeIconImage rejects get no note.
    if (conversion::DescribeIconImage(block, icon) != conversion::IconImageProblem::None)
        return {};
    std::uint64_t pixels = conversion::PixelsBeyondTable(icon);
    if (pixels == 0)
        return {};
    // paletteBytes holds four bytes per colour, so 64 bytes give 16 colours.
    const std::string table = " a colour index beyond its colour table of " + to_string(icon.paletteBytes / 4) + " colours; --own-colours shows ";
    if (pixels == 1)
        return "Note: 1 pixel of icon " + number + " has" + table + "it in magenta (red 255, green 0, blue 255).";
    return "Note: " + to_string(pixels) + " pixels of icon " + number + " have" + table + "them in magenta (red 255, green 0, blue 255).";
}

// Where each icon's rows lie in the strip, counted from its top row as 0,
// as a paint program counts them: icon 1 takes the lowest rows. None when
// the library cannot be converted.
std::vector<std::string> StripRows(const CIconLibraryFile& library, std::size_t count)
{
    std::vector<std::uint64_t> heights;
    for (std::size_t i = 0; i < count; ++i) {
        conversion::IconImage icon {};
        // One icon that cannot be described empties the whole list, and the report then leaves out
        // row ranges for every icon.
        if (conversion::DescribeIconImage(library.m_iconBitmaps[i], icon) != conversion::IconImageProblem::None)
            return {};
        heights.push_back(icon.height);
    }
    std::uint64_t below = 0;
    std::uint64_t total = 0;
    for (std::uint64_t height : heights)
        total += height;
    std::vector<std::string> rows;
    // Rows count from the top while icon 1 lies lowest: with heights 16 and 32, so a total of 48,
    // icon 1 takes rows 32 to 47 and icon 2 rows 0 to 31.
    for (std::uint64_t height : heights) {
        if (height == 0)
            rows.push_back(", no rows in the strip");
        else
            rows.push_back(", rows " + to_string(total - below - height) + " to " + to_string(total - below - 1) + " of the strip");
        below += height;
    }
    return rows;
}

} // namespace

std::vector<std::string> DescribeLibrary(const CIconLibraryFile& library, const CString& name)
{
    // The smaller of the two lists bounds the loop, so both can be indexed for every icon.
    const std::size_t count = std::min(library.m_iconHeaders.size(), library.m_iconBitmaps.size());
    std::vector<std::string> lines = {
        "Library: " + name,
        "Version: " + to_string(std::uint16_t(library.m_header.wVersion)),
        "Icons: " + to_string(count),
    };

    // The reader keeps no IconHeader's own offset; the chain gives them.
    DWORD headerOffset = library.m_header.dwFirstIconOffset;
    std::vector<std::string> notes;
    std::vector<std::string> beyondTable;
    bool tablesDiffer = false;
    ColourTable firstColours;
    const std::vector<std::string> stripRows = StripRows(library, count);
    for (std::size_t i = 0; i < count; ++i) {
        const IconHeaderRecord& record = *library.m_iconHeaders[i];
        BitmapBlockView view(library.m_iconBitmaps[i]);
        const std::string number = to_string(i + 1);
        lines.push_back("icon " + number + ": header at " + to_string(headerOffset) + ", bitmap at "
            + to_string(std::uint32_t(record.stored.dwBitmapOffset)) + ", " + DescribeBitmap(view) + ", " + DescribeGrid(record)
            + (stripRows.empty() ? "" : stripRows[i]));
        // Each header's dwNextOffset is where the next header starts, so the offset shown for icon
        // n+1 is the one read from icon n.
        headerOffset = record.stored.dwNextOffset;

        // Every table is compared with icon 1's, not with its neighbour's; when icon 1 has no
        // table, any later icon that has one differs.
        if (i == 0)
            firstColours = view.ColourTable();
        else if (!SameColours(view.ColourTable(), firstColours)) {
            notes.push_back("Note: icon " + number + "'s colour table differs from icon 1's; the strip shows icon " + number
                + " in icon 1's colours.");
            tablesDiffer = true;
        }
        if (std::string note = BeyondTableNote(library.m_iconBitmaps[i], number); !note.empty())
            beyondTable.push_back(note);
    }
    // Difference notes come first, then the --own-colours pointer, and the beyond-table notes
    // last.
    lines.insert(lines.end(), notes.begin(), notes.end());
    if (tablesDiffer)
        lines.push_back("Note: quintaro-cli to-bmp --own-colours writes a strip that shows each icon in its own colours.");
    lines.insert(lines.end(), beyondTable.begin(), beyondTable.end());
    return lines;
}
