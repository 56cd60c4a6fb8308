// The two styles the reader and the conversions speak in: boxes without
// owner window, captioned with the utility's name.
#pragma once

#include "platform/core/cstring.h"

// The caption of every message of the reader and the conversions.
inline constexpr const char* kUtilityCaption = "Quintaro Conversion Utility";

int ShowWarning(const CString& text);
int ShowError(const CString& text);
