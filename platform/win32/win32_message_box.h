// Message boxes shown by the system's MessageBoxA, with the style as given.
#pragma once

#include "platform/core/message_box.h"

class Win32MessageBoxService final : public MessageBoxService {
public:
    int Show(HWND owner, const CString& text, const CString& caption, UINT style) override;
};
