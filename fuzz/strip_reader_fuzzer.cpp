// The libFuzzer target of the command line's strip reader: every input is
// a strip file in any form. The sanitizers catch reads and writes beyond a
// buffer, libFuzzer's limits large allocations and runaway loops.
#include "fuzz/strip_reader_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadStripInput({ data, size });
    return 0;
}
