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
