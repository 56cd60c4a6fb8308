// Fresh memory for the record arenas over mmap.
#include "record_arena.h"

#include <sys/mman.h>

namespace address_space {

namespace {

// Large pages when the system has them on request: one fault then brings in
// 2 MiB instead of 4 KiB, and a load touches every page it maps.
constexpr std::size_t kLargePageBytes = std::size_t(2) << 20;

} // namespace

void* MapFresh(std::size_t bytes)
{
    // Reserved, not committed: only the pages the records touch cost memory.
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    if (bytes >= kLargePageBytes)
        ::madvise(start, bytes, MADV_HUGEPAGE); // a hint; without it, small pages
#endif
    return start;
}

void Unmap(void* start, std::size_t bytes) { ::munmap(start, bytes); }

} // namespace address_space
