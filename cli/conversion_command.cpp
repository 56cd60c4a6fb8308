#include "cli/conversion_command.h"
#include "cli/exit_status.h"
#include "cli/console_messages.h"
#include "cli/explanation.h"
#include "cli/failure_explanation.h"
#include "cli/guarded_run.h"
#include "cli/strip_explanation.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/colour_strip_decoder.h"
#include "strip_formats/png_codec.h"
#include "strip_formats/png_colour_writer.h"
#include "convert/run_conversion.h"

#include <cctype>

namespace {

struct Conversion {
    int direction;
    CString input;
    CString output;
    CString original;
};

Conversion ConversionFor(const CliRequest& request)
{
    const auto& names = request.names;
    if (request.command == CliCommand::ToBmp)
        return { 0, names.at(0), names.at(1), CString() };
    return { 1, names.at(0), names.at(2), names.at(1) };
}

bool EndsWithPng(const CString& name)
{
    if (name.size() < 4)
        return false;
    CString end = name.substr(name.size() - 4);
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

// The strip is read in any form unless --strict asks for the dialog's, and
// written as a PNG when its name says so; --own-colours shows each icon in
// its own colours, in a BMP or a PNG of colours.
ConversionOptions OptionsFor(const CliRequest& request, const Conversion& conversion)
{
    ConversionOptions options;
    options.ownColours = request.ownColours;
    if (conversion.direction != 0 && !request.strict)
        options.decodeStrip = request.ownColours ? conversion::DecodeColourStrip : conversion::DecodeAnyStrip;
    if (conversion.direction == 0 && EndsWithPng(conversion.output)) {
        options.encodeStrip = conversion::EncodePng;
        options.encodeColourStrip = conversion::EncodeColourPng;
    }
    return options;
}

int StatusFor(ConversionOutcome outcome)
{
    switch (outcome) {
    case ConversionOutcome::Written:
        return kExitWritten;
    case ConversionOutcome::Declined:
        return kExitDeclined;
    case ConversionOutcome::Failed:
        break;
    }
    return kExitFailed;
}

} // namespace

int RunConversionCommand(const CliRequest& request)
{
    const Conversion conversion = ConversionFor(request);
    // The strip the original makes, to compare the strip read back with it
    // before anything is written, and to explain a refusal.
    std::optional<StripExpectation> expected;
    if (conversion.direction != 0) {
        expected = ExpectStrip(conversion.original);
        if (!CheckStripSize(request, expected))
            return kExitFailed;
    }
    ConversionResult result;
    bool completed = RunExplained(request, [&] {
        result = RunConversion(conversion.direction, conversion.input, conversion.output, conversion.original, nullptr,
            OptionsFor(request, conversion));
    });
    if (!completed)
        return kExitFailed;
    if (result.outcome == ConversionOutcome::Failed)
        ExplainConversionFailure(request, result, expected);
    else if (result.outcome == ConversionOutcome::Written && !request.quiet)
        PrintLine(stdout, std::string(kProgramName) + ": " + conversion.output + ": written");
    return StatusFor(result.outcome);
}
