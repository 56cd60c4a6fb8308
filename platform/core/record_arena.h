// RecordArena: the memory of one load of records, taken from the system in
// one mapping (or a few, should the records outgrow the first) and given
// back as one.
//
// Every record is still a block of its own: each is asked for separately,
// passes the allocation fault point, is counted while in use and is released
// on its own. A block released on its own is not reused; its memory goes back
// with the arena. Taking records this way costs no heap bookkeeping per
// record, and fresh pages come from one place that can ask the system for
// large pages.
#pragma once

#include "win_types.h"

#include <cstddef>
#include <cstdint>
#include <array>
#include <memory>

class RecordArena {
public:
    // `expectedBytes`: about what the records will hold together; the first
    // mapping is made large enough for that, so that one load usually takes
    // one mapping. Nothing is mapped before the first block is asked for.
    explicit RecordArena(std::uint64_t expectedBytes = 0);
    // The same for the next load, when nothing is mapped yet.
    void Expect(std::uint64_t expectedBytes);
    ~RecordArena();

    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // A block of `bytes`, aligned for any record; nullptr when refused,
    // never raising. The arena itself allocates nothing but its mappings.
    void* Allocate(SIZE_T bytes);
    // Releases one block; nullptr passes through. Its memory stays mapped
    // until the arena is released.
    void Release(void* block);
    // The size a block was asked with.
    static SIZE_T BlockSize(const void* block);

    // Gives every mapping back at once; no block may be used afterwards.
    // A block not released on its own still counts as in use, so that the
    // leak tests see a record that was never released.
    void ReleaseAll();

private:
    struct Mapping {
        unsigned char* start;
        std::size_t bytes;
    };
    bool Grow(std::size_t atLeast);

    std::uint64_t m_expectedBytes = 0;
    // Each mapping at least doubles what the arena holds, so a few suffice
    // for any load there is memory for.
    std::array<Mapping, 40> m_mappings {};
    std::size_t m_mappingCount = 0;
    // The free part of the newest mapping.
    unsigned char* m_next = nullptr;
    unsigned char* m_end = nullptr;
};

// Owns a block of an arena until it is handed on.
class ArenaBlockDeleter {
public:
    explicit ArenaBlockDeleter(RecordArena* arena = nullptr)
        : m_arena(arena)
    {
    }
    void operator()(void* block) const
    {
        if (m_arena)
            m_arena->Release(block);
    }

private:
    RecordArena* m_arena;
};
template<typename T>
using ArenaBlock = std::unique_ptr<T, ArenaBlockDeleter>;

// The system's side, in address_space_posix.cpp and address_space_win32.cpp:
// fresh zeroed memory of whole pages, readable and writable, and its return.
namespace address_space {
void* MapFresh(std::size_t bytes);
void Unmap(void* start, std::size_t bytes);
} // namespace address_space
