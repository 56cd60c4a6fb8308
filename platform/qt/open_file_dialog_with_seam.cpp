// GetOpenFileNameA as the test programs have it: a test's handler answers
// in place of Qt's dialog while one is set.
#include "platform/qt/open_file_dialog_seam.h"
#include "platform/qt/qt_file_dialog.h"

namespace {

open_file_dialog::Handler& CurrentHandler()
{
    static open_file_dialog::Handler handler;
    return handler;
}

} // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* request)
{
    if (CurrentHandler())
        return CurrentHandler()(request);
    return ShowQtFileDialog(request);
}

open_file_dialog::Handler open_file_dialog::SetHandler(Handler handler)
{
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}
