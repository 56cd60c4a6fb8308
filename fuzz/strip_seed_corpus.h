// The seed inputs of the strip reader's fuzzer: BMP files of every common
// form and a palette PNG, all made by our own builders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct StripSeed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<StripSeed> MakeStripSeedCorpus();
