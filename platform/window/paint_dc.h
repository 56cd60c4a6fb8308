// Painting a window and drawing icons, as far as a minimised dialog
// needs it.
#pragma once

#include "platform/window/win_messages.h"

#include <memory>

class CWnd;
// What the layer keeps while a window is painted.
struct PaintSession;

// Begins painting `window` for the duration of the object. Outside the
// window's paint event there is nothing to paint on, and drawing fails.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC m_hDC = nullptr;

private:
    std::unique_ptr<PaintSession> m_session;
};

// DrawIcon and GetSystemMetrics are the window system's
// (window_system_names.h).

// The icon `id` of the installed resource module, loaded once and shared;
// nullptr when there is none. (On Windows, beside the system's LoadIconA
// that takes a resource name.)
HICON LoadIconA(HINSTANCE instance, UINT id);
