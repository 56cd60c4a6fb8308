// The open-file dialog: a request as the application fills it. Windows
// shows its own common dialog; on Linux the window layer shows Qt's.
#pragma once

#include "platform/core/scoped_hook.h"
#include "platform/window/win_messages.h"

#include <functional>

#ifdef _WIN32
#ifdef NOGDI
// The engine's bitmap records keep the drawing part of <windows.h> out
// (win_types.h); the common dialogs' header names two font records from
// it, by pointer only.
typedef struct tagLOGFONTA* LPLOGFONTA;
typedef struct tagLOGFONTW* LPLOGFONTW;
#endif
#include <commdlg.h>
#else
struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // Pairs of description and pattern, each NUL-terminated, one more NUL
    // after the last pair.
    const char* lpstrFilter;
    char* lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1 = the first pair
    char* lpstrFile; // the initial name in, the chosen path out
    DWORD nMaxFile; // the buffer's size, NUL included
    char* lpstrFileTitle;
    DWORD nMaxFileTitle;
    const char* lpstrInitialDir;
    const char* lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    const char* lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    const char* lpTemplateName;
};

// The request size of the version before hooks and places bar grew it.
constexpr DWORD OPENFILENAME_SIZE_VERSION_400A = 76;

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// Shows the dialog modally, owned by hwndOwner. Non-zero when a file was
// chosen, its full path then in lpstrFile; zero on cancel, and when the
// path does not fit the buffer.
BOOL GetOpenFileNameA(OPENFILENAMEA* request);

namespace open_file_dialog {

// What GetOpenFileNameA runs; tests put a recorder here. Unset restores
// Qt's dialog. Returns the handler before.
using Handler = std::function<BOOL(OPENFILENAMEA* request)>;
Handler SetHandler(Handler handler);
using ScopedHandler = ScopedHook<Handler, SetHandler>;

} // namespace open_file_dialog
#endif
