#include "thumbnailer/thumbnail_output.h"

#include "library/messages.h"
#include "platform/core/exception_guard.h"
#include "platform/core/file.h"
#include "platform/core/fill_text.h"

#include <cstdio>
#include <limits>

namespace thumbnail {

bool WriteThumbnail(const std::string& name, const std::vector<unsigned char>& png)
{
    // A thumbnail is at most 1024 by 1024 pixels of four bytes, so its PNG
    // fits one write.
    if (png.size() > std::numeric_limits<UINT>::max())
        return false;
    CFile output;
    if (!output.Open(name.c_str(), CFile::modeCreate | CFile::modeReadWrite)) {
        ShowWarning(FillText("Cannot create the thumbnail <%1>.", { name }));
        return false;
    }
    bool written = RunGuarded(nullptr, [&] {
        output.Write(png.data(), static_cast<UINT>(png.size()));
        output.Close();
    });
    if (!written) {
        if (output.IsOpen())
            output.Close();
        std::remove(name.c_str());
    }
    return written;
}

} // namespace thumbnail
