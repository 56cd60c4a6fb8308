// The seed inputs of the thumbnailer's fuzz target: the libraries of the
// conversions' seed corpus (valid ones and copies with one field or length
// changed), and libraries of many icons, which fill every cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ThumbnailSeed {
    // Starts with "valid-" for a library that has a thumbnail.
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<ThumbnailSeed> MakeThumbnailSeedCorpus();
