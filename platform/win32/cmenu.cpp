#include <windows.h>

#include "platform/window/cmenu.h"

BOOL CMenu::AppendMenu(UINT flags, std::uintptr_t id, const char* text)
{
    if (m_hMenu && !::AppendMenuA(m_hMenu, flags, id, (flags & MF_SEPARATOR) ? nullptr : text))
        return FALSE;
    m_items.push_back({ flags, static_cast<UINT>(id), (flags & MF_SEPARATOR) || !text ? CString() : CString(text) });
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    return m_hMenu ? ::GetMenuItemCount(m_hMenu) : static_cast<int>(m_items.size());
}

// What Windows gives a dialog with a system menu, for a menu that stands
// for no window.
CMenu CMenu::StandardSystemMenu()
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
    return menu;
}
