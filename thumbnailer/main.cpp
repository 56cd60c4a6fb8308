// quintaro-thumbnailer: the picture a file manager shows for an icon
// library, made by the desktop's thumbnail factory through the
// .thumbnailer file: quintaro-thumbnailer -s SIZE LIBRARY OUTPUT.png.
// Exits 0 with the PNG written, 1 when no thumbnail could be made (the
// desktop then shows the file type's icon), 2 on wrong arguments.
#include "convert/conversion_texts.h"
#include "library/messages.h"
#include "platform/core/exception_guard.h"
#include "platform/core/fill_text.h"
#include "thumbnailer/library_thumbnail.h"
#include "thumbnailer/thumbnail_output.h"
#include "thumbnailer/thumbnailer_arguments.h"

#include <cstdio>

namespace {

void SayWhyNot(const thumbnail::LibraryThumbnail& made, const std::string& input)
{
    if (made.failure == thumbnail::ThumbnailFailure::LibraryUnreadable) {
        // The reader has shown its own message, unless it refused silently.
        if (made.silentRefusal != SilentRefusal::None)
            ShowWarning(conversion::UnreadableLibraryText(made.silentRefusal, input));
        return;
    }
    ShowWarning(FillText(thumbnail::FailureText(made.failure), { input }));
}

} // namespace

int main(int argc, char** argv)
{
    auto arguments = thumbnail::ParseThumbnailerArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "%s\n", thumbnail::kThumbnailerUsage);
        return 2;
    }
    thumbnail::LibraryThumbnail made;
    // A file or memory exception of the reader is told, and no thumbnail made.
    if (!RunGuarded(nullptr, [&] { made = thumbnail::MakeLibraryThumbnail(arguments->input.c_str(), arguments->size); }))
        return 1;
    if (made.failure != thumbnail::ThumbnailFailure::None) {
        SayWhyNot(made, arguments->input);
        return 1;
    }
    return thumbnail::WriteThumbnail(arguments->output, made.png) ? 0 : 1;
}
