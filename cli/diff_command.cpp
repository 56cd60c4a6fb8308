/*
 * Implements the diff command, which reads the original library, works out the strip it would
 * make, then takes the edited strip against its icons and reports how it would be read back,
 * writing nothing. Each failing step prints a warning and an explanation and yields kExitFailed;
 * success prints the report and yields kExitWritten, which is 0. RunDiffCommand wraps the work in
 * RunExplained so that errors of the file layer are reported like every message.
 */
#include "cli/diff_command.h"
#include "cli/exit_status.h"
#include "cli/console_messages.h"
#include "cli/explanation.h"
#include "cli/guarded_run.h"
#include "cli/library_explanation.h"
#include "cli/strip_explanation.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/colour_strip_decoder.h"
#include "convert/loaded_icons.h"
#include "convert/take_strip.h"
#include "convert/conversion_texts.h"
#include "library/messages.h"

#include <string>

namespace {

const char* HowRead(const conversion::StripTaken& taken, bool ownColours)
{
    if (ownColours)
        return "Read: by colour, each icon against its own colour table (--own-colours)";
    return taken.reading.byColour ? "Read: by colour (its colour table is not the first icon's)"
                                  : "Read: by index (its colour table is the first icon's)";
}

void PrintReport(const CString& stripName, const conversion::StripTaken& taken, bool ownColours)
{
    PrintLine(stdout, "Strip: " + stripName);
    PrintLine(stdout, "Form: " + taken.form);
    PrintLine(stdout, HowRead(taken, ownColours));
    const auto& changed = taken.reading.changedPixels;
    // Icons are numbered from 1: changed counts {0, 1, 5} print "icon 1: 0 pixels changed", "icon
    // 2: 1 pixel changed" and "icon 3: 5 pixels changed".
    for (std::size_t i = 0; i < changed.size(); ++i)
        PrintLine(stdout, "icon " + std::to_string(i + 1) + ": " + std::to_string(changed[i]) + (changed[i] == 1 ? " pixel changed" : " pixels changed"));
}

int Diff(const CliRequest& request)
{
    const CString& stripName = request.names.at(0);
    const CString& libraryName = request.names.at(1);
    CIconLibraryFile library;
    if (!ReadLibraryOrExplain(request, library, libraryName))
        return kExitFailed;
    std::vector<conversion::IconImage> icons;
    // The described icons feed both the expected strip size and TakeStrip, so nothing past here
    // runs without them.
    if (conversion::DescribeLoadedIcons(library, icons) != ConversionCause::None) {
        SayAbout(libraryName, "this icon library cannot be converted");
        return kExitFailed;
    }
    const std::optional<StripExpectation> expected = ExpectStripOf(icons);
    if (!CheckStripSize(request, expected))
        return kExitFailed;
    CFile strip;
    if (!strip.Open(stripName.c_str(), CFile::modeRead)) {
        ShowWarning(conversion::TextOf(ConversionCause::StripUnopenable, { stripName }));
        ExplainUnopenableStrip(request);
        return kExitFailed;
    }
    conversion::StripTaken taken;
    // The same choice of decoder that the to-ico conversion makes, so diff judges a strip as that
    // conversion would.
    conversion::StripDecoder decode = request.strict ? nullptr
        : request.ownColours                        ? conversion::DecodeColourStrip
                                                    : conversion::DecodeAnyStrip;
    if (conversion::StripRefusal refusal = conversion::TakeStrip(strip, icons, decode, taken, request.ownColours)) {
        ShowWarning(conversion::StripRefusalText(refusal));
        ExplainStripRefusal(request, refusal, expected);
        return kExitFailed;
    }
    PrintReport(stripName, taken, request.ownColours);
    return kExitWritten;
}

} // namespace

int RunDiffCommand(const CliRequest& request)
{
    // Starts as failed so that, when RunExplained reports an exception that stops Diff before it
    // returns, the run still exits with 1.
    int status = kExitFailed;
    // An error of the file layer is reported like every message.
    RunExplained(request, [&] { status = Diff(request); });
    return status;
}
