// A dialog template as the system's dialog manager takes it: our template
// data written out as a DLGTEMPLATE, or a DLGTEMPLATEEX when the template is an
// extended one, with its items, in memory.
#pragma once

#include <windows.h>

#include "platform/window/dialog_template.h"

#include <vector>

// The bytes, DWORD-aligned, ready for DialogBoxIndirectParamA. Icon
// statics get no icon here: the layer sets theirs once the dialog exists.
std::vector<DWORD> BuildDialogResource(const DialogTemplate& dialog);
