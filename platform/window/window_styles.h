// Window and control styles as dialog templates state them: the window
// system's names (window_system_names.h).
#pragma once

#include "platform/core/win_types.h"

#include "window_system_names.h"

