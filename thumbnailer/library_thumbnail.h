// The thumbnail of an icon library: its icons, in their own colours, laid
// out in a picture of the size the desktop asks for.
#pragma once

#include "library/icon_library_file.h"
#include "thumbnailer/thumbnail_layout.h"

#include <cstdint>
#include <vector>

namespace thumbnail {

// Why no thumbnail was made.
enum class ThumbnailFailure {
    None,
    LibraryUnopenable,
    LibraryTooLarge,
    // The reader refused the library; its own message, if it has one, has
    // been shown.
    // Why, when it refused without one, is in silentRefusal.
    LibraryUnreadable,
    NoIcons,
    // Every icon shown is of a form the conversions do not draw (not 8 bits
    // a pixel, compressed, top-down) or cut short.
    NoDrawableIcon,
    EncoderFailed,
};

struct LibraryThumbnail {
    ThumbnailFailure failure = ThumbnailFailure::None;
    SilentRefusal silentRefusal = SilentRefusal::None;
    // The PNG file, when made.
    std::vector<unsigned char> png;
    ThumbnailLayout layout;
    // Icons of the library, icons given a cell, and of those the ones drawn.
    std::uint64_t icons = 0;
    std::size_t shown = 0;
    std::size_t drawn = 0;
    // The last cell holds the mark of more icons.
    bool more = false;
};

// Reads the library `path` and draws it at `size` pixels (kMinSize to
// kMaxSize). The reader's messages go through the message-box service.
LibraryThumbnail MakeLibraryThumbnail(const char* path, std::uint32_t size);

// The line that tells a failure, with the library's name in it.
const char* FailureText(ThumbnailFailure failure);

} // namespace thumbnail
