// Global blocks found again from their address, and the allocation seam
// that lets tests refuse exactly the allocation they mean.
#include "platform/core/exceptions.h"
#include "platform/core/fault_injection.h"
#include "platform/core/memory.h"

#include <gtest/gtest.h>

namespace {

// A moveable block locked once: GlobalHandle leads from the locked address back to the handle, and
// GlobalSize reports the 92 bytes requested.
TEST(GlobalMemoryTest, AddressLeadsBackToItsHandle)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 92);
    ASSERT_NE(block, nullptr);
    void* address = GlobalLock(block);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(GlobalHandle(address), block);
    EXPECT_EQ(GlobalSize(block), 92u);
    EXPECT_EQ(GlobalUnlock(block), FALSE); // that was the only lock
    // A successful GlobalFree returns null.
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalHandle(nullptr), nullptr);
    GlobalReleaseLocked(nullptr); // an empty reference passes through
}

// Sizes at the very top of SIZE_T cannot be met, and each of the three allocators returns null for
// them.
TEST(GlobalMemoryTest, ImpossibleRequestGivesAnEmptyHandle)
{
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_T(-1)), nullptr);
    EXPECT_EQ(GlobalAllocLocked(SIZE_T(-4)), nullptr);
    EXPECT_EQ(HeapAllocate(SIZE_T(-1)), nullptr);
}

// RefuseNth(3) counts global and heap requests together, so the third request overall, a heap one,
// is refused while the first, second and fourth succeed.
TEST(AllocationFaultTest, FailNthRefusesOnlyThatOneAcrossBothKinds)
{
    void *first, *second, *third, *fourth;
    {
        fault_injection::ScopedAllocationRefuser refuser(fault_injection::RefuseNth(3));
        first = GlobalAllocLocked(8);
        second = HeapAllocate(8);
        third = HeapAllocate(8);
        fourth = GlobalAllocLocked(8);
    }
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    EXPECT_NE(fourth, nullptr);
    GlobalReleaseLocked(first);
    HeapRelease(second);
    GlobalReleaseLocked(fourth);
}

// RefuseAtLeast(1000) refuses 1000 bytes, which HeapAllocateOrThrow turns into a CMemoryException,
// but lets 999 through.
TEST(AllocationFaultTest, ThrowingAllocationRaisesMemoryException)
{
    void* small;
    {
        fault_injection::ScopedAllocationRefuser refuser(fault_injection::RefuseAtLeast(1000));
        EXPECT_THROW(HeapAllocateOrThrow(1000), CMemoryException);
        small = HeapAllocateOrThrow(999);
    }
    EXPECT_NE(small, nullptr);
    HeapRelease(small);
}

// The inner refuser's limit of 10 refuses 50 bytes; once it is destroyed, the outer limit of 100
// is back, so 50 passes and 100 is refused.
TEST(AllocationFaultTest, InstallerPutsThePreviousRefuserBack)
{
    fault_injection::ScopedAllocationRefuser outer(fault_injection::RefuseAtLeast(100));
    {
        fault_injection::ScopedAllocationRefuser inner(fault_injection::RefuseAtLeast(10));
        EXPECT_EQ(HeapAllocate(50), nullptr);
    }
    void* block = HeapAllocate(50);
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(HeapAllocate(100), nullptr);
    HeapRelease(block);
}

// The count is compared with its value at the start, so blocks left by other tests do not matter;
// each block of either kind adds one until released, and releasing null changes nothing.
TEST(AllocationFaultTest, BlocksInUseCountsBothKindsUntilReleased)
{
    long long before = fault_injection::BlocksInUse();
    void* global = GlobalAllocLocked(8);
    void* heap = HeapAllocate(8);
    EXPECT_EQ(fault_injection::BlocksInUse(), before + 2);
    GlobalReleaseLocked(global);
    HeapRelease(heap);
    HeapRelease(nullptr);
    EXPECT_EQ(fault_injection::BlocksInUse(), before);
}

} // namespace
