// How a conversion ended and, when it failed, why: the result the Go
// command, the command line and the tests read. Each cause has its text in
// conversion_texts.cpp.
#pragma once

#include "convert/strip_refusal.h"
#include "library/icon_library_file.h"

#include <utility>

// A declined overwrite counts as success but writes nothing.
enum class ConversionOutcome : int {
    Failed,
    Written,
    Declined,
};

enum class ConversionCause {
    None,
    // The request.
    InputOrOutputNameMissing,
    FileNameMissing,
    LibraryUnopenable,
    // The library: the reader showed why, or (for an IconBitmap it cannot
    // load) said nothing; `silentRefusal` tells why then.
    LibraryRefused,
    LibraryRefusedSilently,
    NoIcons,
    IconNotUncompressed8Bit,
    IconBitmapCutShort,
    // The strip to write.
    NoRows,
    TooLarge,
    OwnColoursTooLarge,
    PngTableUnfit,
    PngNoColumns,
    PngEncoderFailed,
    OwnColoursPngFailed,
    // The strip to take back.
    OutputIsTheStrip,
    StripUnopenable,
    StripRefused,
    CopyBufferRefused,
    // Writing.
    OutputUnopenable,
    RowsUnseekable,
};

struct ConversionResult {
    ConversionResult() = default;
    ConversionResult(ConversionOutcome outcome, ConversionCause cause = ConversionCause::None,
        SilentRefusal silentRefusal = SilentRefusal::None, conversion::StripRefusal strip = {})
        : outcome(outcome), cause(cause), silentRefusal(silentRefusal), strip(std::move(strip))
    {
    }

    ConversionOutcome outcome = ConversionOutcome::Failed;
    ConversionCause cause = ConversionCause::None;
    // LibraryRefusedSilently: why.
    SilentRefusal silentRefusal = SilentRefusal::None;
    // StripRefused: why.
    conversion::StripRefusal strip;

    bool Succeeded() const { return outcome != ConversionOutcome::Failed; }
    friend bool operator==(const ConversionResult& result, ConversionOutcome outcome) { return result.outcome == outcome; }
};
