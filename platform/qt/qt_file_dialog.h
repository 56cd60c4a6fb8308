// Qt's file dialog for an open-file request: what GetOpenFileNameA shows
// on this platform (open_file_dialog_shipped.cpp, and the test build
// beside it).
#pragma once

#include "platform/window/open_file_dialog.h"

// As GetOpenFileNameA.
BOOL ShowQtFileDialog(OPENFILENAMEA* request);
