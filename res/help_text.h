// The help F1 shows: how to use the dialog, its keys, where About is.
#pragma once

#include "platform/window/resource_module.h"

const HelpResource& DialogHelp();
