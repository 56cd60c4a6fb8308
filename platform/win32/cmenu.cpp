/*
 * SystemMenu passes appending and counting items straight to the Win32 menu in m_menu.
 */
#include <windows.h>

#include "platform/win32/system_menu.h"

BOOL SystemMenu::Append(UINT flags, std::uintptr_t id, const char* text)
{
    return ::AppendMenuA(m_menu, flags, id, text);
}

int SystemMenu::ItemCount() const { return ::GetMenuItemCount(m_menu); }
