// Which CWnd a system window belongs to. Dialogs register themselves while
// they exist; their controls get a CWnd of their own on first request,
// which lives as long as the dialog.
#pragma once

#include <windows.h>

#include "platform/win32/system_menu.h"

class CWnd;

namespace window_registry {

void Attach(HWND window, CWnd* object);
// The object that stands for the window's system menu `menu`; it goes
// with the window.
CMenu& SystemMenu(HWND window, HMENU menu);
// Forgets the window and the controls' objects made for it.
void Detach(HWND window);
CWnd* Find(HWND window);
// The object of control `control`, a child of `dialog`, made on first use.
CWnd* ControlObject(HWND dialog, HWND control);

} // namespace window_registry
