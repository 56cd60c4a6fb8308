// The entry of the strip reader's fuzz target, shared with its replay test:
// one input is one strip file, in any form, read as the command line reads
// it against a small library's strip.
#pragma once

#include <cstdint>
#include <span>

struct StripReadReport {
    bool read = false;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// Decodes the input and checks what a decoded picture promises: its size
// within the proportion bound and, when indexed, every index inside its
// table; a PNG decoded a second time by libspng alone gives the same
// colours; and the picture taken by a small icon's own colours, as
// --own-colours takes it, keeps what that promises. A broken promise aborts.
StripReadReport ReadStripInput(std::span<const std::uint8_t> input);
