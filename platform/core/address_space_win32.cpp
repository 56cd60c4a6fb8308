// Fresh memory for the record arenas over VirtualAlloc.
#include "record_arena.h"

#include <windows.h>

namespace address_space {

void* MapFresh(std::size_t bytes)
{
    // Committed pages are zero-filled when first touched, so only the pages
    // the records use take memory.
    return ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void Unmap(void* start, std::size_t) { ::VirtualFree(start, 0, MEM_RELEASE); }

} // namespace address_space
