#include "memory.h"
#include "exceptions.h"
#include "fault_points.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Far beyond anything the engine asks for, and well inside what a 32-bit
// address space can describe, so that no size arithmetic can wrap.
constexpr SIZE_T kLargestRequest = static_cast<SIZE_T>(std::min<std::uint64_t>(std::uint64_t(1) << 40, SIZE_MAX / 2));

} // namespace

// The engine takes and gives back every global block through these two, so
// the fault points that refuse and count blocks sit here, on every platform.
void* GlobalAllocLocked(SIZE_T bytes)
{
    if (bytes > kLargestRequest || fault_points::AllocationRefused(bytes))
        return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
    void* address = GlobalLock(block);
    if (address == nullptr) {
        if (block != nullptr)
            GlobalFree(block);
        return nullptr;
    }
    fault_points::BlockTaken();
    return address;
}

void GlobalReleaseLocked(void* address)
{
    HGLOBAL block = GlobalHandle(address);
    if (block == nullptr)
        return;
    GlobalUnlock(block);
    GlobalFree(block);
    fault_points::BlockGivenBack();
}
void* HeapAllocate(SIZE_T bytes)
{
    if (bytes > kLargestRequest || fault_points::AllocationRefused(bytes))
        return nullptr;
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr)
        fault_points::BlockTaken();
    return block;
}

void HeapRelease(void* block)
{
    if (block == nullptr)
        return;
    std::free(block);
    fault_points::BlockGivenBack();
}

void* HeapAllocateOrThrow(SIZE_T bytes)
{
    void* block = HeapAllocate(bytes);
    if (block == nullptr)
        throw CMemoryException();
    return block;
}
