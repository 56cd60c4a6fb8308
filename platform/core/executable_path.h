// The full name of the running executable, as the system reports it.
#pragma once

#include "cstring.h"

// Empty when the system cannot tell.
CString ExecutablePath();
