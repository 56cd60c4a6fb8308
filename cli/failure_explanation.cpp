/*
 * Turns a failed conversion's cause into lines that name the file at fault and say why. Library,
 * strip and output problems go to their own explainers, and the remaining causes get short fixed
 * lines here. RolesOf picks the file for each line, so one cause names LIBRARY for to-bmp and
 * ORIGINAL for to-ico. HintBmp offers the BMP form after any PNG failure.
 */
#include "cli/failure_explanation.h"
#include "cli/explanation.h"
#include "cli/file_roles.h"
#include "cli/library_explanation.h"
#include "cli/library_reading.h"
#include "cli/output_explanation.h"
#include "cli/strip_explanation.h"

namespace {

void HintBmp() { Hint("write the strip as a BMP: quintaro-cli to-bmp LIBRARY STRIP.bmp"); }

} // namespace

// None and the two name-missing causes leave the switch and print nothing; the expected strip
// shape is used only by the strip refusal explanation.
void ExplainConversionFailure(const CliRequest& request, const ConversionResult& result, const std::optional<StripExpectation>& expected)
{
    const FileRoles roles = RolesOf(request);
    switch (result.cause) {
    case ConversionCause::LibraryUnopenable:
        ExplainUnopenableLibrary(request, roles.library);
        return;
    case ConversionCause::LibraryRefusedSilently:
        // The dialog shows nothing then; the command line's own first line.
        ShowUnreadableLibrary(roles.library, result.silentRefusal);
        // After the command line's own line comes the same explanation as for a refusal with a
        // message: what the file actually is.
        ExplainRefusedLibrary(request, roles.library);
        return;
    case ConversionCause::LibraryRefused:
        ExplainRefusedLibrary(request, roles.library);
        return;
    // These icon-level causes share one line that names the library, with no hint.
    case ConversionCause::NoIcons:
    case ConversionCause::IconNotUncompressed8Bit:
    case ConversionCause::IconBitmapCutShort:
    case ConversionCause::NoRows:
    case ConversionCause::TooLarge:
        SayAbout(roles.library, "this icon library cannot be converted");
        return;
    case ConversionCause::OwnColoursTooLarge:
        SayAbout(roles.library, "this icon library cannot be converted with --own-colours");
        Hint("without --own-colours, the strip takes a third of the bytes");
        return;
    // Every way of failing to write a PNG ends with the same hint, pointing to to-bmp.
    case ConversionCause::PngTableUnfit:
    case ConversionCause::PngNoColumns:
    case ConversionCause::PngEncoderFailed:
    case ConversionCause::OwnColoursPngFailed:
        SayAbout(roles.output, "not written as a PNG picture");
        HintBmp();
        return;
    case ConversionCause::OutputIsTheStrip:
        SayAbout(roles.output, "is the strip being read; the output must be another file");
        Hint("name another output file: " + UsageOf(request.command));
        return;
    case ConversionCause::StripUnopenable:
        ExplainUnopenableStrip(request);
        return;
    case ConversionCause::StripRefused:
        ExplainStripRefusal(request, result.strip, expected);
        return;
    case ConversionCause::CopyBufferRefused:
        SayAbout(roles.library, "there is not enough memory to copy it");
        return;
    case ConversionCause::OutputUnopenable:
        ExplainUnopenableOutput(request);
        return;
    case ConversionCause::RowsUnseekable:
        SayAbout(roles.output, "could not be written whole");
        return;
    case ConversionCause::None:
    case ConversionCause::InputOrOutputNameMissing:
    case ConversionCause::FileNameMissing:
        break;
    }
}
