// The open-file dialog: a request as the application fills it
// (OPENFILENAMEA) and GetOpenFileNameA, which shows the dialog modally,
// owned by the request's hwndOwner. Non-zero when a file was chosen, its
// full path then in lpstrFile; zero on cancel, and when the path does not
// fit the buffer. Both are the window system's (window_system_names.h):
// Windows shows its own common dialog; on Linux the window layer shows
// Qt's.
#pragma once

#include "platform/window/win_messages.h"
