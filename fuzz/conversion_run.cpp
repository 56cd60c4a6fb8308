#include "fuzz/conversion_run.h"

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/yes_answering_service.h"

#include "strip_formats/any_strip_decoder.h"
#include "strip_formats/colour_strip_decoder.h"
#include "strip_formats/png_codec.h"
#include "convert/run_conversion.h"
#include "platform/core/exception_guard.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

bool SameBytes(std::span<const std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Runs one conversion under the guard; an exception leaves it Failed.
ConversionOutcome Guarded(ConversionRunReport& report, int direction, const std::string& input, const std::string& output,
    const std::string& original, const ConversionOptions& options = {})
{
    ConversionOutcome outcome = ConversionOutcome::Failed;
    if (!RunGuarded(nullptr, [&] { outcome = RunConversion(direction, input, output, original, nullptr, options).outcome; }))
        ++report.guardReports;
    return outcome;
}

// Where the three steps of one form are reported.
struct FormSteps {
    ConversionOutcome& toStrip;
    ConversionOutcome& fromInputStrip;
    bool& roundTripRan;
    ConversionOutcome& roundTrip;
    bool& roundTripExact;
};

// The files of one run: the library and the input's strip, written, and
// the library's bytes.
struct RunFiles {
    std::span<const std::uint8_t> library;
    std::string libraryPath;
    std::string inputStrip;
};

// The three steps in one form: the library to the strip `stripPath`, the
// input's strip back into the copy `copyPath`, and, when the first wrote a
// strip, that strip back over the copy, which must then be the library.
void RunThreeSteps(ConversionRunReport& report, FormSteps steps, const RunFiles& files, const std::string& stripPath,
    const std::string& copyPath, const ConversionOptions& options)
{
    // Every input starts without outputs, so that it runs the same alone
    // and after any other input.
    std::filesystem::remove(stripPath);
    std::filesystem::remove(copyPath);
    steps.toStrip = Guarded(report, 0, files.libraryPath, stripPath, "", options);
    steps.fromInputStrip = Guarded(report, 1, files.inputStrip, copyPath, files.libraryPath, options);
    if (steps.toStrip != ConversionOutcome::Written)
        return;
    steps.roundTripRan = true;
    steps.roundTrip = Guarded(report, 1, stripPath, copyPath, files.libraryPath, options);
    steps.roundTripExact = steps.roundTrip == ConversionOutcome::Written && SameBytes(files.library, ReadFileBytes(copyPath));
}

// The command line's --own-colours: the strip of own colours as a BMP,
// read back in any form.
ConversionOptions OwnColours()
{
    ConversionOptions options;
    options.ownColours = true;
    options.decodeStrip = conversion::DecodeColourStrip;
    return options;
}

// The command line's strip formats: the strip written as a PNG picture,
// every strip read in any form and taken back by index or by colour.
ConversionOptions StripFormats()
{
    ConversionOptions options;
    options.decodeStrip = conversion::DecodeAnyStrip;
    options.encodeStrip = conversion::EncodePng;
    return options;
}

} // namespace

ConversionRunReport RunConversionsOnInput(std::span<const std::uint8_t> input)
{
    const TempDir& folder = FuzzFolder();
    FuzzFiles split = SplitFuzzInput(input);
    const RunFiles files { split.library, folder.File("library.ico"), folder.File("input.bmp") };
    WriteFileBytes(files.libraryPath, split.library);
    WriteFileBytes(files.inputStrip, split.strip);

    ConversionRunReport report;
    YesAnsweringService service;
    RunThreeSteps(report, { report.toStrip, report.fromInputStrip, report.roundTripRan, report.roundTrip, report.roundTripExact },
        files, folder.File("library.bmp"), folder.File("copy.ico"), {});
    RunThreeSteps(report,
        { report.toOwnColoursStrip, report.ownColoursFromInputStrip, report.ownColoursRoundTripRan, report.ownColoursRoundTrip,
            report.ownColoursRoundTripExact },
        files, folder.File("library-own.bmp"), folder.File("copy-own.ico"), OwnColours());
    RunThreeSteps(report,
        { report.toPngStrip, report.anyFormFromInputStrip, report.pngRoundTripRan, report.pngRoundTrip, report.pngRoundTripExact },
        files, folder.File("library.png"), folder.File("copy-any-form.ico"), StripFormats());
    report.messages = static_cast<int>(service.Texts().size());
    report.questions = service.QuestionsAnswered();
    return report;
}
