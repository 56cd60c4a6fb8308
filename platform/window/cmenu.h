// CMenu: a menu as a list of items. The layer keeps each window's system
// menu as one and shows it when the user asks for it.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include "window_system_names.h"

#include <cstdint>
#include <vector>

// A menu the window system keeps itself, which a CMenu can stand for (on
// Windows, a window's system menu); the layer that made it implements it.
class NativeMenu {
public:
    virtual ~NativeMenu() = default;
    // FALSE when the window system refuses the item.
    virtual BOOL Append(UINT flags, std::uintptr_t id, const char* text) = 0;
    virtual int ItemCount() const = 0;
};

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        CString text;
    };

    BOOL AppendMenu(UINT flags, std::uintptr_t id = 0, const char* text = nullptr);
    int GetMenuItemCount() const;
    const std::vector<Item>& Items() const { return m_items; }

    // The standard system menu of a dialog: Move, a separator, Close.
    static CMenu StandardSystemMenu();

    // The window system's menu this object stands for, when it stands for
    // one: what is appended goes to it as well, and its items are counted.
    NativeMenu* m_native = nullptr;

private:
    std::vector<Item> m_items;
};
