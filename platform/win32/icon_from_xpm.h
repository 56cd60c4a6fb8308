// An icon the system can show, made from the XPM images of an icon
// resource: each image becomes the colour and mask bitmaps of one icon.
#pragma once

#include <windows.h>

#include "platform/window/resource_module.h"

// The image of `resource` nearest to `size` pixels, as an icon; nullptr when
// the resource has no image or an image cannot be read.
HICON IconFromXpm(const IconResource& resource, int size);
