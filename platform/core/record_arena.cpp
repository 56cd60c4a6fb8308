#include "record_arena.h"
#include "fault_points.h"

#include <algorithm>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUINTARO_ARENA_POISON(start, bytes) ASAN_POISON_MEMORY_REGION(start, bytes)
#define QUINTARO_ARENA_UNPOISON(start, bytes) ASAN_UNPOISON_MEMORY_REGION(start, bytes)
#else
#define QUINTARO_ARENA_POISON(start, bytes) ((void)(start), (void)(bytes))
#define QUINTARO_ARENA_UNPOISON(start, bytes) ((void)(start), (void)(bytes))
#endif

// Test programs tell memcheck which bytes of a mapping are blocks, so that a
// read beyond a record, or of bytes never written, is found as it is in a
// block of the heap. The requests cost nothing outside valgrind.
#if defined(QUINTARO_FAULT_POINTS) && __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define QUINTARO_ARENA_NOACCESS(start, bytes) VALGRIND_MAKE_MEM_NOACCESS(start, bytes)
#define QUINTARO_ARENA_UNDEFINED(start, bytes) VALGRIND_MAKE_MEM_UNDEFINED(start, bytes)
#else
#define QUINTARO_ARENA_NOACCESS(start, bytes) ((void)(start), (void)(bytes))
#define QUINTARO_ARENA_UNDEFINED(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t) < 16 ? 16 : alignof(std::max_align_t);

// In front of every block: its size, and whether it is in use.
struct BlockHeader {
    static constexpr std::uint32_t kInUse = 0x41524E41;   // "ARNA"
    static constexpr std::uint32_t kReleased = 0x46524545; // "FREE"
    SIZE_T size;
    std::uint32_t state;
};
constexpr std::size_t kHeaderBytes = (sizeof(BlockHeader) + kAlignment - 1) / kAlignment * kAlignment;

// Bytes after every block that belong to none, so that the sanitizer build
// finds a read or a write beyond a block.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kGapBytes = 32;
#else
constexpr std::size_t kGapBytes = 0;
#endif

// Far beyond anything the engine asks for, and well inside what a 32-bit
// address space can describe, so that no size arithmetic can wrap.
constexpr std::uint64_t kLargestRequest = std::min<std::uint64_t>(std::uint64_t(1) << 40, SIZE_MAX / 4);
// Mappings are made in whole units of this, the granularity of the
// systems' own reservations.
constexpr std::size_t kMappingUnit = std::size_t(64) << 10;
// What the first mapping holds beyond the expected bytes: the block headers
// and the rounding of a small load.
constexpr std::uint64_t kFirstMappingSlack = std::uint64_t(1) << 20;

std::size_t RoundUp(std::uint64_t bytes, std::size_t unit) { return static_cast<std::size_t>((bytes + unit - 1) / unit * unit); }

BlockHeader* HeaderOf(const void* block)
{
    auto* bytes = static_cast<const unsigned char*>(block) - kHeaderBytes;
    return reinterpret_cast<BlockHeader*>(const_cast<unsigned char*>(bytes));
}

} // namespace

RecordArena::RecordArena(std::uint64_t expectedBytes) { Expect(expectedBytes); }

void RecordArena::Expect(std::uint64_t expectedBytes) { m_expectedBytes = std::min(expectedBytes, kLargestRequest); }

RecordArena::~RecordArena() { ReleaseAll(); }

// Maps room for at least `atLeast` bytes. The first mapping is sized for the
// whole load, with a little more for every block's header (an eighth), and
// each later one at least doubles what the arena holds, so that a load that
// outgrows its estimate still takes only a few mappings.
bool RecordArena::Grow(std::size_t atLeast)
{
    if (m_mappingCount == m_mappings.size())
        return false;
    std::uint64_t wanted = m_mappingCount == 0 ? m_expectedBytes + m_expectedBytes / 8 + kFirstMappingSlack
                                               : m_mappings[m_mappingCount - 1].bytes * std::uint64_t(2);
    wanted = std::min<std::uint64_t>(std::max<std::uint64_t>(wanted, atLeast), kLargestRequest);
    std::size_t bytes = RoundUp(wanted, kMappingUnit);
    void* start = address_space::MapFresh(bytes);
    if (start == nullptr && bytes > RoundUp(atLeast, kMappingUnit)) {
        // Address space is short (a 32-bit process): just what is needed.
        bytes = RoundUp(atLeast, kMappingUnit);
        start = address_space::MapFresh(bytes);
    }
    if (start == nullptr)
        return false;
    m_mappings[m_mappingCount++] = { static_cast<unsigned char*>(start), bytes };
    m_next = static_cast<unsigned char*>(start);
    m_end = m_next + bytes;
    QUINTARO_ARENA_POISON(start, bytes);
    QUINTARO_ARENA_NOACCESS(start, bytes);
    return true;
}

void* RecordArena::Allocate(SIZE_T bytes)
{
    if (bytes > kLargestRequest || fault_points::AllocationRefused(bytes))
        return nullptr;
    std::size_t footprint = kHeaderBytes + RoundUp(std::uint64_t(bytes) + kGapBytes, kAlignment);
    if (footprint > static_cast<std::size_t>(m_end - m_next) && !Grow(footprint))
        return nullptr;
    unsigned char* start = m_next;
    m_next += footprint;

    QUINTARO_ARENA_UNPOISON(start, kHeaderBytes + bytes);
    QUINTARO_ARENA_UNDEFINED(start, kHeaderBytes + bytes);
    auto* header = reinterpret_cast<BlockHeader*>(start);
    header->size = bytes;
    header->state = BlockHeader::kInUse;
    fault_points::BlockTaken();
    return start + kHeaderBytes;
}

void RecordArena::Release(void* block)
{
    if (block == nullptr)
        return;
    BlockHeader* header = HeaderOf(block);
    // Released twice would count twice; the state catches it (the sanitizer
    // build reports it first).
    if (header->state != BlockHeader::kInUse)
        return;
    header->state = BlockHeader::kReleased;
    SIZE_T size = header->size;
    // The header too: in the sanitizer build, a second release or any use
    // of the block after its release is reported where it happens.
    QUINTARO_ARENA_POISON(header, kHeaderBytes + size);
    QUINTARO_ARENA_NOACCESS(header, kHeaderBytes + size);
    fault_points::BlockGivenBack();
}

SIZE_T RecordArena::BlockSize(const void* block) { return block ? HeaderOf(block)->size : 0; }

void RecordArena::ReleaseAll()
{
    for (std::size_t i = 0; i < m_mappingCount; ++i) {
        QUINTARO_ARENA_UNPOISON(m_mappings[i].start, m_mappings[i].bytes);
        address_space::Unmap(m_mappings[i].start, m_mappings[i].bytes);
    }
    m_mappingCount = 0;
    m_next = nullptr;
    m_end = nullptr;
}
