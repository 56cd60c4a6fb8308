// The libFuzzer target of the thumbnailer: every input is a library file,
// drawn as a thumbnail. The sanitizers catch reads and writes beyond a
// buffer, libFuzzer's limits large allocations and runaway loops.
#include "fuzz/thumbnail_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DrawThumbnailOfInput({ data, size });
    return 0;
}
