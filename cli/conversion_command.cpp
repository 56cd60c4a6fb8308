#include "cli/conversion_command.h"
#include "cli/exit_status.h"
#include "cli/library_reading.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/colour_strip_decoder.h"
#include "strip_formats/png_codec.h"
#include "strip_formats/png_colour_writer.h"
#include "convert/run_conversion.h"
#include "platform/core/exception_guard.h"

#include <cctype>

namespace {

struct Conversion {
    int direction;
    CString input;
    CString output;
    CString original;
    // The library that the reader reads: the input of to-bmp, the original
    // of to-ico.
    const CString& Library() const { return direction == 0 ? input : original; }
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
    ConversionResult result;
    bool completed = RunGuarded(nullptr, [&] {
        result = RunConversion(conversion.direction, conversion.input, conversion.output, conversion.original, nullptr,
            OptionsFor(request, conversion));
    });
    if (!completed)
        return kExitFailed;
    // Every failure tells the user why, except a library that the reader
    // refuses silently; the dialog shows nothing then, a script needs a line.
    if (result.cause == ConversionCause::LibraryRefusedSilently)
        ShowUnreadableLibrary(conversion.Library(), result.silentRefusal);
    return StatusFor(result.outcome);
}
