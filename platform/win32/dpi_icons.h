// Icons that follow the window to a monitor of another DPI.
#pragma once

#include <windows.h>

// A window aware of each monitor's DPI is told WM_DPICHANGED when it moves
// to a monitor of another scale; the system scales its frame, fonts and
// controls, but not the icons it was given. This gives `window` (a dialog)
// its large and small icons, and each icon static its icon, made again for
// `dpi` from their resources. Icons made elsewhere stay.
void FollowDpiWithIcons(HWND window, UINT dpi);
