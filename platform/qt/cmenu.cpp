/*
 * Keeps menu items as plain records in append order. Separators and items without text are stored
 * with an empty text.
 */
#include "platform/window/cmenu.h"
#include "platform/window/win_messages.h"

BOOL CMenu::AppendMenu(UINT flags, std::uintptr_t id, const char* text)
{
    m_items.push_back({ flags, static_cast<UINT>(id), (flags & MF_SEPARATOR) || !text ? CString() : CString(text) });
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
