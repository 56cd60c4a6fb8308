#include "res/help_text.h"

namespace {

constexpr const char* kHelp = R"(## Converting

1. Choose the direction: **Convert Glyphboard ICO file to BMP** writes all
   icons of a library into one strip bitmap, which any paint program can
   edit; **Convert BMP file to Glyphboard ICO** writes an edited strip back.
2. Type or browse the input file. When you move on to the output field, it
   suggests the input name with .bmp (or .ico for the way back).
3. For the way back, also name the original library: the new library is a
   copy of it with the strip's pixels written into the icons.
4. Press **Go**. An existing output file is replaced only after you say so.
   The dialog stays open for the next conversion.

## Keys

- **Tab**, **Shift+Tab**: the next or previous control.
- **Arrow keys** on a direction button: the other direction.
- **Enter** or **Alt+G**: Go. **Escape** or **Alt+E**: Exit.
)"
// How the system menu, which holds About, is opened: on Windows as in every
// Windows program; on Linux the window manager usually keeps Alt+Space, so
// the layer adds keys of its own.
#ifdef _WIN32
R"(- **Alt+Space**: the system menu.
- **F1**: this help.

## About

**About Quintaro...** is the last item of the system menu. Open the menu
with Alt+Space, or with a click on the icon at the left of the title bar.
)"
#else
R"(- **Shift+F10** or the **Menu** key on a button: the system menu.
- **Alt+Space**: the system menu, where the window manager lets it through.
- **F1**: this help.

## About

**About Quintaro...** is the last item of the system menu. Open the menu
with Shift+F10 or the Menu key while a button or a direction has the focus,
or with a right-click on the dialog's background.
)"
#endif
    ;

} // namespace

const HelpResource& DialogHelp()
{
    static const HelpResource help { "Quintaro Conversion Utility Help", kHelp };
    return help;
}
