/*
 * Opens and reads a library. On an open failure it shows the conversion's unopenable text, and on
 * a refusal without the reader's own message it adds a line for that silent cause.
 */
#include "cli/library_reading.h"

#include "convert/conversion_texts.h"
#include "library/messages.h"

LibraryReading OpenAndReadLibrary(CIconLibraryFile& library, const CString& name)
{
    if (!library.Open(name.c_str(), CFile::modeRead)) {
        ShowWarning(conversion::TextOf(ConversionCause::LibraryUnopenable, { name }));
        return LibraryReading::Unopenable;
    }
    if (library.ReadIcons())
        return LibraryReading::Read;
    // With no silent cause, the reader has shown its own message already.
    if (library.LastSilentRefusal() != SilentRefusal::None)
        ShowUnreadableLibrary(name, library.LastSilentRefusal());
    return LibraryReading::Refused;
}

void ShowUnreadableLibrary(const CString& name, SilentRefusal why)
{
    ShowWarning(conversion::UnreadableLibraryText(why, name));
}
