// The application icon's images.
#pragma once

#include "platform/window/resource_module.h"

const IconResource& ApplicationIcon();
