#include "cli/library_reading.h"

#include "convert/conversion_texts.h"
#include "library/messages.h"

bool OpenAndReadLibrary(CIconLibraryFile& library, const CString& name)
{
    if (!library.Open(name.c_str(), CFile::modeRead)) {
        ShowWarning(conversion::TextOf(ConversionCause::LibraryUnopenable, { name }));
        return false;
    }
    if (library.ReadIcons())
        return true;
    if (library.LastSilentRefusal() != SilentRefusal::None)
        ShowUnreadableLibrary(name, library.LastSilentRefusal());
    return false;
}

void ShowUnreadableLibrary(const CString& name, SilentRefusal why)
{
    ShowWarning(conversion::UnreadableLibraryText(why, name));
}
