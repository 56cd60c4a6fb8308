// The open-file dialog's test seam: what GetOpenFileNameA runs instead of
// Qt's dialog. Only test programs have it (platform/qt/CMakeLists.txt).
#pragma once

#include "platform/core/scoped_hook.h"
#include "platform/window/open_file_dialog.h"

#include <functional>

namespace open_file_dialog {

// Tests put a recorder here. Unset restores Qt's dialog. Returns the
// handler before.
using Handler = std::function<BOOL(OPENFILENAMEA* request)>;
Handler SetHandler(Handler handler);
using ScopedHandler = ScopedHook<Handler, SetHandler>;

} // namespace open_file_dialog
