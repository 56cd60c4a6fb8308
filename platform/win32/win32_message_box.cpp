/*
 * Passes owner, text, caption and style straight to MessageBoxA.
 */
#include <windows.h>

#include "platform/win32/win32_message_box.h"

int Win32MessageBoxService::Show(HWND owner, const CString& text, const CString& caption, UINT style)
{
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), style);
}
