// The entry of the thumbnailer's fuzz target, shared with its replay test:
// one input is one library file, drawn as the desktop's thumbnail factory
// has the thumbnailer draw it, at a size the input's length picks (128,
// 256, 512 or 1024).
#pragma once

#include "thumbnailer/library_thumbnail.h"

#include <cstdint>
#include <span>

struct ThumbnailRunReport {
    std::uint32_t size = 0;
    thumbnail::ThumbnailFailure failure = thumbnail::ThumbnailFailure::None;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // A file or memory exception reported by the guard.
    bool guardReported = false;
};

// Draws the input's thumbnail and checks what a thumbnail promises: a PNG
// that libspng decodes again, of the layout's size and within the size
// asked, showing no more icons than the library has. A broken promise
// aborts.
ThumbnailRunReport DrawThumbnailOfInput(std::span<const std::uint8_t> input);
