// After a conversion failed: the lines that name the file, say why and,
// where a fix exists, say it; each cause has its explanation.
#pragma once

#include "cli/command_line.h"
#include "cli/strip_expectation.h"

#include "convert/conversion_result.h"

void ExplainConversionFailure(const CliRequest& request, const ConversionResult& result, const std::optional<StripExpectation>& expected);
