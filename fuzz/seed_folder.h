// The main of the programs that write a seed corpus: one file per seed,
// named after it, in the folder named on the command line.
#pragma once

#include "tests/support/temp_dir.h"

#include <cstdio>
#include <filesystem>
#include <vector>

// `Seed` has a name and its bytes.
template<typename Seed>
int WriteSeedFolder(int argc, char** argv, const std::vector<Seed>& corpus)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Seed& seed : corpus)
        WriteFileBytes((folder / seed.name).string(), seed.bytes);
    std::printf("%zu seeds written to %s\n", corpus.size(), folder.string().c_str());
    return 0;
}
