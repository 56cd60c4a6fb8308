/*
 * Turns an icon library file into a PNG thumbnail, or records in the returned LibraryThumbnail the
 * step that failed. MakeLibraryThumbnail reads the library and lets SelectIcons choose how many
 * icons get cells and whether a more mark follows. It then describes those icons, lays the cells
 * out from the sizes of the drawable ones, draws them and encodes the picture. Each failure
 * returns at its own step with the counts filled in so far; FailureText gives each failure a
 * message with a <%1> place for the library's name.
 */
#include "thumbnailer/library_thumbnail.h"

#include "convert/icon_image.h"
#include "convert/own_colour_table.h"
#include "library/icon_library_file.h"
#include "thumbnailer/draw_icons.h"
#include "thumbnailer/thumbnail_limits.h"
#include "thumbnailer/thumbnail_png.h"

#include <optional>

namespace thumbnail {

namespace {

// The icons given a cell, described; an icon that cannot be drawn is empty.
std::vector<std::optional<conversion::IconImage>> DescribeShown(CIconLibraryFile& library, std::size_t shown)
{
    std::vector<std::optional<conversion::IconImage>> images(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        conversion::IconImage image {};
        // An icon that cannot be described stays empty: Draw skips it, but its cell is still
        // counted in the layout.
        if (conversion::DescribeIconImage(library.m_iconBitmaps[i], image) == conversion::IconImageProblem::None)
            images[i] = image;
    }
    return images;
}

std::vector<IconSize> SizesOf(const std::vector<std::optional<conversion::IconImage>>& images)
{
    std::vector<IconSize> sizes;
    for (const auto& image : images)
        if (image)
            sizes.push_back({ conversion::PixelWidth(*image), image->height });
    return sizes;
}

// Reads the library into `library`; false after noting why not in
// `thumbnail`.
bool ReadLibrary(CIconLibraryFile& library, const char* path, LibraryThumbnail& thumbnail)
{
    // Only the first failing check sets the failure, and the result is true only when no step set
    // one.
    if (!library.Open(path, CFile::modeRead))
        thumbnail.failure = ThumbnailFailure::LibraryUnopenable;
    // Checked before anything is read: the reader's memory grows with it.
    else if (library.GetLength() > kMaxLibraryBytes)
        thumbnail.failure = ThumbnailFailure::LibraryTooLarge;
    else if (!library.ReadIcons()) {
        thumbnail.failure = ThumbnailFailure::LibraryUnreadable;
        // The reader's silent refusal is kept only when reading fails, not when opening or the
        // size check fails.
        thumbnail.silentRefusal = library.LastSilentRefusal();
    }
    return thumbnail.failure == ThumbnailFailure::None;
}

RgbaPicture Draw(const ThumbnailLayout& layout, const std::vector<std::optional<conversion::IconImage>>& images, bool more)
{
    RgbaPicture picture(layout.width, layout.height);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i])
            DrawIcon(picture, layout, i, *images[i]);
    if (more)
        DrawMoreMark(picture, layout, images.size());
    return picture;
}

} // namespace

LibraryThumbnail MakeLibraryThumbnail(const char* path, std::uint32_t size)
{
    LibraryThumbnail thumbnail;
    // The library's records go back when it is destroyed.
    CIconLibraryFile library;
    if (!ReadLibrary(library, path, thumbnail))
        return thumbnail;
    thumbnail.icons = library.m_iconBitmaps.size();
    const IconSelection selection = SelectIcons(thumbnail.icons, size);
    thumbnail.shown = selection.shown;
    thumbnail.more = selection.more;
    if (thumbnail.shown == 0) {
        thumbnail.failure = ThumbnailFailure::NoIcons;
        return thumbnail;
    }

    const auto images = DescribeShown(library, thumbnail.shown);
    const std::vector<IconSize> sizes = SizesOf(images);
    // drawn counts only the icons that could be described, so it can be less than shown.
    thumbnail.drawn = sizes.size();
    if (thumbnail.drawn == 0) {
        thumbnail.failure = ThumbnailFailure::NoDrawableIcon;
        return thumbnail;
    }
    // One cell per shown icon, plus one for the more mark; for example, 9 shown with more gives 10
    // cells.
    thumbnail.layout = LayOut(sizes, thumbnail.shown + (thumbnail.more ? 1 : 0), size);
    if (!EncodeThumbnailPng(Draw(thumbnail.layout, images, thumbnail.more), thumbnail.png))
        thumbnail.failure = ThumbnailFailure::EncoderFailed;
    return thumbnail;
}

const char* FailureText(ThumbnailFailure failure)
{
    switch (failure) {
    case ThumbnailFailure::None:
        return "";
    case ThumbnailFailure::LibraryUnopenable:
        return "Cannot open the icon library <%1>.";
    case ThumbnailFailure::LibraryTooLarge:
        // Ties the 32 MiB named in the text to the limit, so changing one without the other fails
        // to compile.
        static_assert(kMaxLibraryBytes == std::uint64_t(32) << 20, "the text names the limit");
        return "The icon library <%1> is larger than a thumbnail is drawn for (32 MiB).";
    case ThumbnailFailure::LibraryUnreadable:
        return "The icon library <%1> cannot be read.";
    case ThumbnailFailure::NoIcons:
        return "The icon library <%1> holds no icons.";
    case ThumbnailFailure::NoDrawableIcon:
        return "No icon of the library <%1> can be drawn.";
    case ThumbnailFailure::EncoderFailed:
        return "The thumbnail of <%1> could not be encoded as PNG.";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

} // namespace thumbnail
