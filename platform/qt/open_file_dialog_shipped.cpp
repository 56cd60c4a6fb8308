// GetOpenFileNameA as the shipped programs have it: Qt's dialog.
#include "platform/qt/qt_file_dialog.h"

BOOL GetOpenFileNameA(OPENFILENAMEA* request) { return ShowQtFileDialog(request); }
