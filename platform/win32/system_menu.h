// A window's system menu as Windows keeps it, for the CMenu that stands
// for it.
#pragma once

#include <windows.h>

#include "platform/window/cmenu.h"

class SystemMenu final : public NativeMenu {
public:
    void SetHandle(HMENU menu) { m_menu = menu; }
    BOOL Append(UINT flags, std::uintptr_t id, const char* text) override;
    int ItemCount() const override;

private:
    HMENU m_menu = nullptr;
};
