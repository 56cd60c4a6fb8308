// One fuzz input through the Go command, the way a user would meet it:
// the library converted to a strip, the input's strip converted back into
// a copy of the library, and, when the first step wrote a strip, that
// strip converted back too, over the existing copy (answered Yes). Then
// the same three steps as the command line's --own-colours runs them:
// each icon in its own colours, the strip read in any form. Then the same
// three steps with the command line's strip formats: the strip written as a
// PNG picture and every strip read in any form (BMP of every common form,
// PNG), taken back by index or by colour. Each step runs under the
// exception guard, as the front ends run it.
#pragma once

#include "convert/conversion_result.h"
#include "library/icon_library_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

struct ConversionRunReport {
    ConversionOutcome toStrip = ConversionOutcome::Failed;
    ConversionOutcome fromInputStrip = ConversionOutcome::Failed;
    // The library's own strip converted back; only run when toStrip wrote one.
    bool roundTripRan = false;
    ConversionOutcome roundTrip = ConversionOutcome::Failed;
    // A library's unchanged strip must give back the library byte for byte.
    bool roundTripExact = false;
    // The same with each icon in its own colours.
    ConversionOutcome toOwnColoursStrip = ConversionOutcome::Failed;
    ConversionOutcome ownColoursFromInputStrip = ConversionOutcome::Failed;
    bool ownColoursRoundTripRan = false;
    ConversionOutcome ownColoursRoundTrip = ConversionOutcome::Failed;
    bool ownColoursRoundTripExact = false;
    // The same with the strip formats: the library's strip as a PNG picture.
    ConversionOutcome toPngStrip = ConversionOutcome::Failed;
    ConversionOutcome anyFormFromInputStrip = ConversionOutcome::Failed;
    bool pngRoundTripRan = false;
    ConversionOutcome pngRoundTrip = ConversionOutcome::Failed;
    bool pngRoundTripExact = false;
    // Steps that ended in a file or memory exception reported by the guard.
    int guardReports = 0;
    int messages = 0;
    int questions = 0;
};

ConversionRunReport RunConversionsOnInput(std::span<const std::uint8_t> input);
