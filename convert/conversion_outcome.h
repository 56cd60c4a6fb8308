// How a conversion ended, beyond its 1-or-0 result: a declined overwrite
// counts as success but writes nothing.
#pragma once

enum class ConversionOutcome : int {
    Failed,
    Written,
    Declined,
};
