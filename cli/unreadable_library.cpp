/*
 * Shows a warning that names the icon library and says why its icons could not be read, the reason
 * chosen from the SilentRefusal value.
 */
#include "cli/unreadable_library.h"

#include "library/messages.h"
#include "platform/core/message_box.h"

namespace {

const char* CauseText(SilentRefusal why)
{
    switch (why) {
    case SilentRefusal::LoadAllowanceReached:
        return "The icon library <%s> could not be read: its icons take more memory than a file of its length can hold; "
               "its chain of icons may run in a circle.";
    case SilentRefusal::BitmapMemoryRefused:
        return "The icon library <%s> could not be read: there is not enough memory for an icon's bitmap.";
    // None and an unreadable bitmap share the default text on a missing, short or non-BMP bitmap.
    case SilentRefusal::None:
    case SilentRefusal::BitmapUnreadable:
        break;
    }
    return "The icon library <%s> could not be read: an icon's bitmap is missing, cut short or not a BMP image.";
}

} // namespace

void ShowUnreadableLibrary(const CString& name, SilentRefusal why)
{
    ShowMessage(FormatWithName(CauseText(why), name), kUtilityCaption, MB_OK | MB_ICONWARNING);
}
