// A menu's items, kept alike on every window system; a menu that stands
// for one of the window system's own passes each item on to it first.
#include "platform/window/cmenu.h"

BOOL CMenu::AppendMenu(UINT flags, std::uintptr_t id, const char* text)
{
    const char* shown = (flags & MF_SEPARATOR) || !text ? nullptr : text;
    if (m_native && !m_native->Append(flags, id, shown))
        return FALSE;
    m_items.push_back({ flags, static_cast<UINT>(id), shown ? CString(shown) : CString() });
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return m_native ? m_native->ItemCount() : static_cast<int>(m_items.size()); }
