// What the command line adds when a strip read back (to-ico, diff) is
// refused: what the file is, where a refused pixel lies within its icon,
// and the way forward; and the note on a strip larger than its library's.
#pragma once

#include "cli/command_line.h"
#include "cli/strip_expectation.h"

#include "convert/strip_refusal.h"

// The strip could not be opened: the system's reason, or that it names the
// library being read.
void ExplainUnopenableStrip(const CliRequest& request);

void ExplainStripRefusal(const CliRequest& request, const conversion::StripRefusal& refusal, const std::optional<StripExpectation>& expected);

// A strip picture larger than the one its library makes is taken, its
// excess ignored, and the command line says so; one enlarged by a whole
// factor in both directions would come back with every icon scrambled and
// is refused. True when the conversion may go on.
bool CheckStripSize(const CliRequest& request, const std::optional<StripExpectation>& expected);
