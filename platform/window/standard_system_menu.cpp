#include "platform/window/cmenu.h"
#include "platform/window/win_messages.h"

// The system menu a dialog has before the program adds to it.
CMenu CMenu::StandardSystemMenu()
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
    return menu;
}
