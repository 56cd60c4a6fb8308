// The limits of the thumbnailer, in one place. Thumbnailers run on files
// nobody chose to open, so what one run may read and draw is bounded here.
#pragma once

#include <cstdint>

namespace thumbnail {

// The sizes a desktop asks for: 128 (normal) to 1024 (extra-extra-large).
// Any other size asked is taken to the nearest of these bounds.
inline constexpr std::uint32_t kMinSize = 128;
inline constexpr std::uint32_t kMaxSize = 1024;

// A library larger than this is not read. The reader holds at most a few
// times the file's length, so this bounds the memory of a run; the largest
// libraries drawn by hand are far smaller (a thousand 32-pixel icons take
// about 2.5 MiB).
inline constexpr std::uint64_t kMaxLibraryBytes = std::uint64_t(32) << 20;

// The smallest cell an icon is given: a picture of size s shows at most
// (s / kMinCellPixels)^2 cells, so that each icon stays recognisable.
inline constexpr std::uint32_t kMinCellPixels = 24;

} // namespace thumbnail
