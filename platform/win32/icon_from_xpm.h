// An icon the system can show, made from the XPM images of an icon
// resource: each image becomes the colour and mask bitmaps of one icon.
#pragma once

#include <windows.h>

#include "platform/window/resource_module.h"

#include <vector>

// Which artwork an icon of some size is made from, and how many times it is
// enlarged: the largest picture that fits the size, made by repeating each
// pixel `factor` times both ways (never smoothed); the rest of the square
// stays transparent around it. `image` is -1 when there is no artwork.
struct IconPlacement {
    int image = -1;
    int factor = 1;
};
IconPlacement PlaceIcon(const std::vector<int>& artworkWidths, int size);

// An icon of `size` by `size` pixels made from the images of `resource` as
// PlaceIcon says; when all artwork is larger, the smallest as it is.
// nullptr when the resource has no image or an image cannot be read.
HICON IconFromXpm(const IconResource& resource, int size);

// For an icon that LoadIconA made from a resource, the same resource's icon
// at `size` pixels (made once, then shared); any other icon as it is.
HICON ResourceIconOfSize(HICON icon, int size);
