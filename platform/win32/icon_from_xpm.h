// An icon the system can show, made from the XPM images of an icon
// resource: each image becomes the colour and mask bitmaps of one icon.
#pragma once

#include <windows.h>

#include "platform/window/resource_module.h"

// An icon of `size` by `size` pixels made from the images of `resource` as
// PlaceIcon (icon_placement.h) says; when all artwork is larger, the
// smallest as it is. nullptr when the resource has no image or an image cannot be read.
HICON IconFromXpm(const IconResource& resource, int size);

// For an icon that LoadIconA made from a resource, the same resource's icon
// at `size` pixels (made once, then shared); any other icon as it is.
HICON ResourceIconOfSize(HICON icon, int size);
