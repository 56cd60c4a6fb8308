// The two dialog templates of the utility.
#pragma once

#include "platform/window/dialog_template.h"

const DialogTemplate& ConversionDialogTemplate();
const DialogTemplate& AboutDialogTemplate();
