// Every text the conversions show, in one table: each refusal by its named
// cause, the strip's refusals, the command line's line for a library the
// reader refused without a word, the notes and the question. Values go in
// by FillText's markers (%1, %2, ...).
#pragma once

#include "convert/conversion_result.h"
#include "convert/strip_refusal.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <initializer_list>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

inline constexpr const char* kConversionComplete = "Conversion complete.";

// The question before `outputName`, which exists, is replaced.
CString OverwriteQuestion(const CString& outputName);

// The cause's text with `values` in its markers; empty for a cause whose
// text is the reader's own (LibraryRefused) or none (LibraryRefusedSilently).
CString TextOf(ConversionCause cause, std::initializer_list<CString> values = {});

// Shows the cause's text as a warning owned by `owner` (the request's
// missing names have their own caption) and gives the failed result.
ConversionResult RefuseConversion(ConversionCause cause, std::initializer_list<CString> values = {}, HWND owner = nullptr);
// Shows why the strip is not taken back and gives the failed result.
ConversionResult RefuseStrip(const StripRefusal& refusal);
// The reader refused the library: with its own message, or silently.
ConversionResult LibraryRefusal(const CIconLibraryFile& library);

// The command line's line for the library `name` that the reader refused
// without a message of its own.
CString UnreadableLibraryText(SilentRefusal why, const CString& name);

// The note on `pixels` pixels whose index lies beyond their icon's table,
// the first of them in icon `firstIcon` (counted from 1).
CString IndicesBeyondTablesNote(std::uint64_t pixels, std::uint64_t firstIcon);

} // namespace conversion
