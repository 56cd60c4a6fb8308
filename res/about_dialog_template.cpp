// The About box: the icon, the name and version, the copyright line, OK.
#include "res/dialog_templates.h"
#include "res/resource.h"

#include "platform/core/message_box.h"
#include "platform/window/window_styles.h"

// The template is built once, on the first call, as a function-local static, so every caller gets
// the same object.
const DialogTemplate& AboutDialogTemplate()
{
    using C = ControlClass;
    // Every control below is a visible child, and each entry adds its own text, group and tab
    // flags.
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // Only the icon control carries a ninth field, IDI_APP_ICON, the icon it shows; the three
    // other controls leave it out.
    static const DialogTemplate dialog {
        "About Quintaro Conversion Utility", "MS Sans Serif", 8,
        0, 0, 228, 55,
        0x80c800c0, 0,
        {
            { IDC_ABOUT_ICON, C::Static, "", 11, 17, 21, 20, kChild | SS_ICON, 0, IDI_APP_ICON },
            { IDC_STATIC, C::Static, "Quintaro Conversion Utility Version 1.0", 40, 10, 141, 8, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP },
            { IDC_STATIC, C::Static, "Copyright (C) The Quintaro developers", 40, 25, 119, 8, kChild | SS_LEFT | WS_GROUP },
            { IDOK, C::Button, "OK", 189, 7, 32, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP },
        },
    };
    return dialog;
}
