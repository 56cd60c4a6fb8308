// Ordinary allocations of this test program go through the allocation
// refuser too, so that a refused `new` (a string, a growing list) is one of
// the allocations the tests refuse in turn. Only the forms the engine uses
// are replaced; each pairs with the deletes below.
#include "tests/faults/routed_operator_new.h"

#include "platform/core/fault_injection.h"

#include <cstdlib>
#include <new>

namespace {

bool g_inOperatorNew = false;

void* Allocate(std::size_t bytes)
{
    g_inOperatorNew = true;
    bool refused = fault_injection::RefusesAllocation(bytes);
    g_inOperatorNew = false;
    return refused ? nullptr : std::malloc(bytes == 0 ? 1 : bytes);
}

void* AllocateOrThrow(std::size_t bytes)
{
    void* block = Allocate(bytes);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

} // namespace

bool AskedByOperatorNew() { return g_inOperatorNew; }

void* operator new(std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
