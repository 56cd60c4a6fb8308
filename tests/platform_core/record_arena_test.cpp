// The arena that one load's records come from: blocks of their own, each
// refusable and counted, in few mappings, given back as one.
#include "platform/core/fault_injection.h"
#include "platform/core/record_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

TEST(RecordArenaTest, BlocksAreSeparateAlignedAndKeepTheirBytesAsTheArenaGrows)
{
    // Nothing expected: the blocks outgrow the first mapping several times.
    RecordArena arena;
    std::vector<unsigned char*> blocks;
    const SIZE_T sizes[] = { 0, 1, 92, 3, 300000, 7, 2 << 20, 5 };
    for (int round = 0; round < 4; ++round) {
        for (SIZE_T size : sizes) {
            auto* block = static_cast<unsigned char*>(arena.Allocate(size));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            EXPECT_EQ(RecordArena::BlockSize(block), size);
            std::memset(block, static_cast<int>(blocks.size()), size);
            blocks.push_back(block);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SIZE_T size = RecordArena::BlockSize(blocks[i]);
        for (SIZE_T at : { SIZE_T(0), size / 2, size - 1 }) {
            if (size == 0)
                break;
            ASSERT_EQ(blocks[i][at], static_cast<unsigned char>(i)) << "block " << i << " byte " << at;
        }
        arena.Release(blocks[i]);
    }
}

TEST(RecordArenaTest, EveryBlockPassesTheFaultPointAndIsCountedUntilReleasedOnItsOwn)
{
    const long long before = fault_injection::BlocksInUse();
    RecordArena arena(1000);
    void* first = arena.Allocate(92);
    void* second = nullptr;
    {
        fault_injection::ScopedAllocationRefuser refuser(fault_injection::RefuseNth(2));
        second = arena.Allocate(92);
        EXPECT_EQ(arena.Allocate(92), nullptr);
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(fault_injection::BlocksInUse(), before + 2);
    {
        fault_injection::ScopedAllocationRefuser refuser(fault_injection::RefuseAtLeast(500));
        EXPECT_EQ(arena.Allocate(500), nullptr);
        EXPECT_NE(arena.Allocate(499), nullptr);
    }
    EXPECT_EQ(fault_injection::BlocksInUse(), before + 3);
    arena.Release(first);
    arena.Release(nullptr); // an empty reference passes through
    EXPECT_EQ(fault_injection::BlocksInUse(), before + 2);
    // The arena's own release gives back the memory, not the count: a block
    // never released on its own still shows as a leak.
    arena.ReleaseAll();
    EXPECT_EQ(fault_injection::BlocksInUse(), before + 2);
}

TEST(RecordArenaTest, RequestsBeyondAnyRecordAreRefusedWithoutMapping)
{
    RecordArena arena;
    EXPECT_EQ(arena.Allocate(SIZE_T(-1)), nullptr);
    EXPECT_EQ(arena.Allocate(SIZE_T(-1) / 2), nullptr);
    void* block = arena.Allocate(16);
    EXPECT_NE(block, nullptr);
    arena.Release(block);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
namespace {

// The arena must not hide from the sanitizer build what a block of the heap
// would show: a read just past a block, or of a block after its release.
TEST(RecordArenaDeathTest, SanitizerFindsReadsBeyondABlockAndAfterItsRelease)
{
    RecordArena arena;
    auto* first = static_cast<volatile unsigned char*>(arena.Allocate(92));
    auto* second = static_cast<volatile unsigned char*>(arena.Allocate(92));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first[91] = 1;
    EXPECT_DEATH(first[92] = 1, "use-after-poison");
    arena.Release(const_cast<unsigned char*>(second));
    EXPECT_DEATH((void)second[0], "use-after-poison");
    arena.Release(const_cast<unsigned char*>(first));
}

} // namespace
#endif
