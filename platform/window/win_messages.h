// Window messages, notifications and the parameter types they travel in,
// with the numbers the application's message maps are written against:
// the window system's (window_system_names.h), and the layer's own.
#pragma once

#include "platform/core/win_types.h"

#include "window_system_names.h"

// The command that F1 sends.
constexpr UINT ID_HELP = 0xE146;

