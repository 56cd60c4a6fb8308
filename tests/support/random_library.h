// Libraries of random shapes for tests that must hold for every library the
// conversions take: icon sizes from 0 up, odd widths, colour tables shared
// or not, of 1 to 300 entries, grids or none. A seed makes each again.
#pragma once

#include "tests/support/library_builder.h"

#include <cstdint>

// A library of 1 to 6 icons; the first holds at least one pixel, so that
// the icons make a strip.
LibraryImage RandomLibrary(std::uint32_t seed);
