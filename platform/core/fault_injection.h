// Making the file and memory layers fail on purpose, as tests need. Only
// test programs have this: their platform library is built with the fault
// points (fault_points.h); shipped programs carry none.
#pragma once

#include "fault_points.h"
#include "scoped_hook.h"

#include <functional>

namespace fault_injection {

// Asked before every global and heap block is allocated (and before every
// ordinary allocation in a test program that routes `operator new` here);
// returning true refuses it. None refuses nothing.
using AllocationRefuser = std::function<bool(SIZE_T bytes)>;
AllocationRefuser InstallAllocationRefuser(AllocationRefuser refuser);
using ScopedAllocationRefuser = ScopedHook<AllocationRefuser, InstallAllocationRefuser>;

// Refuses the nth allocation from its installation on (1 = the next) and no other.
AllocationRefuser RefuseNth(int nth);
// Refuses every allocation of at least `bytes`.
AllocationRefuser RefuseAtLeast(SIZE_T bytes);

// Asks the installed refuser, as the memory layer does; for a test program's
// own `operator new`. A refuser that allocates is not asked again meanwhile.
bool RefusesAllocation(SIZE_T bytes);

// Global and heap blocks allocated and not yet released.
long long BlocksInUse();

// Asked at the start of every CFile call and of every step of a
// ReplacementFile (its open, sync, rename and folder sync). None lets every
// call go on.
using FileFaultHook = std::function<FileFault(const FileCallInfo& call)>;
FileFaultHook InstallFileFaults(FileFaultHook hook);
using ScopedFileFaults = ScopedHook<FileFaultHook, InstallFileFaults>;

// Every write stores at most `limit(requested)` bytes and then fails as a
// full disk does.
FileFaultHook LimitWrites(std::function<std::size_t(std::size_t requested)> limit);
// Seeks from the start of a file to a position for which `refuse` is true
// fail as a seek beyond what the system allows does.
FileFaultHook RefuseSeeks(std::function<bool(long long position)> refuse);

} // namespace fault_injection
