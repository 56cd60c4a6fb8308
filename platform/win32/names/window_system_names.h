// The names of the window system that the window layer's interface is
// written against: on Windows, the system's own, from <windows.h> and the
// common dialogs' header. Included through the interface's headers only.
#pragma once

#include "platform/core/win_types.h"

#ifdef NOGDI
// The engine's bitmap records keep the drawing part of <windows.h> out
// (win_types.h); the common dialogs' header names two font records from
// it, by pointer only.
typedef struct tagLOGFONTA* LPLOGFONTA;
typedef struct tagLOGFONTW* LPLOGFONTW;
#endif
#include <commdlg.h>
