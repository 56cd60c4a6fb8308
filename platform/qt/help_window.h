// The help engine's window: the program's help text, modal over the
// dialog it was asked for from.
#pragma once

#include "platform/window/resource_module.h"

class QWidget;

// Shows `help` and returns when the user closes it. With an owner, it
// blocks that window only.
void ShowHelpWindow(QWidget* owner, const HelpResource& help);
