/*
 * Turns each loaded icon bitmap into an IconImage, stopping at the first that cannot be converted
 * and showing a warning that names it.
 */
#include "convert/loaded_icons.h"

#include "convert/conversion_texts.h"

#include <string>

namespace conversion {

namespace {

// Maps a block's problem to the cause shown; None stays None, which the caller reads as success.
ConversionCause CauseOf(IconImageProblem problem)
{
    switch (problem) {
    case IconImageProblem::None:
        break;
    case IconImageProblem::UnsupportedForm:
        return ConversionCause::IconNotUncompressed8Bit;
    case IconImageProblem::BlockTooShort:
        return ConversionCause::IconBitmapCutShort;
    }
    return ConversionCause::None;
}

} // namespace

ConversionCause DescribeLoadedIcons(CIconLibraryFile& library, std::vector<IconImage>& images)
{
    if (library.m_iconBitmaps.empty())
        return RefuseConversion(ConversionCause::NoIcons).cause;
    images.resize(library.m_iconBitmaps.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The warning counts icons from 1, so the third bitmap is named 3.
        if (ConversionCause cause = CauseOf(DescribeIconImage(library.m_iconBitmaps[i], images[i])); cause != ConversionCause::None)
            return RefuseConversion(cause, { std::to_string(i + 1) }).cause;
    }
    return ConversionCause::None;
}

} // namespace conversion
