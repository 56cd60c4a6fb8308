// What the engine itself writes for a conversion, for comparing with what
// the dialog wrote. A file of its own: the engine's records clash with the
// drawing part of <windows.h>, which the window-driving tests include.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes the conversion in `direction` writes for `input` (and, going
// back, `original`), made through a temporary `scratch` file that is
// removed again; every box is answered and kept out of sight.
std::vector<std::uint8_t> ConvertedByTheEngine(int direction, const std::string& input, const std::string& original,
    const std::string& scratch);
