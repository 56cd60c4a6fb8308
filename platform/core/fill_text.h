// The one way every text of the utility takes its values: %1 to %9 in a
// pattern stand for the first to the ninth value.
#pragma once

#include "platform/core/cstring.h"

#include <initializer_list>

// Puts each value in place of its marker (%1 the first, %2 the second, and
// so on); a marker without a value stays as written. Values are not read
// for markers, so a file name holding "%1" is shown as it is. The result
// grows to fit, so that no value, however long, can overrun a message.
CString FillText(const char* pattern, std::initializer_list<CString> values);
