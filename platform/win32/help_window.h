// The help window: the program's help text in a dialog of its own, modal
// over the dialog F1 was pressed in, closed by its Close button or Escape.
#pragma once

#include <windows.h>

#include "platform/window/resource_module.h"

#include <string>

// Shows `help` owned by `owner` and returns once it is closed; false when
// the window could not be made.
bool ShowHelpWindow(HWND owner, const HelpResource& help);

// The help's Markdown as the plain text a read-only edit shows: headings
// and emphasis without their marks, Windows line ends.
std::string PlainHelpText(const char* markdown);
