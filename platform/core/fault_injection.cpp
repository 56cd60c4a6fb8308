/*
 * Keeps the test-time hooks in function-local statics and answers the fault points from them: the
 * allocation refuser, the file fault hook and a count of live blocks. Installing a hook swaps it
 * in and returns the one it replaces, which a ScopedHook can later put back.
 */
#include "fault_injection.h"
#include "file.h"

#include <cerrno>
#include <memory>

namespace fault_injection {

namespace {

AllocationRefuser& CurrentRefuser()
{
    static AllocationRefuser refuser;
    return refuser;
}

FileFaultHook& CurrentFileFaults()
{
    static FileFaultHook hook;
    return hook;
}

long long& LiveBlocks()
{
    static long long live = 0;
    return live;
}

} // namespace

AllocationRefuser InstallAllocationRefuser(AllocationRefuser refuser)
{
    return std::exchange(CurrentRefuser(), std::move(refuser));
}

AllocationRefuser RefuseNth(int nth)
{
    auto remaining = std::make_shared<int>(nth);
    // The counter is shared, so every copy of the refuser counts down together; with nth 3 the
    // calls leave 2, 1, 0, only the third is refused, and later calls go negative and pass.
    return [remaining](SIZE_T) { return --*remaining == 0; };
}

AllocationRefuser RefuseAtLeast(SIZE_T bytes)
{
    return [bytes](SIZE_T asked) { return asked >= bytes; };
}

bool RefusesAllocation(SIZE_T bytes)
{
    // A refuser that records what it is asked allocates itself; those
    // allocations are its own, not the program's.
    static bool asking = false;
    AllocationRefuser& refuser = CurrentRefuser();
    if (asking || !refuser)
        return false;
    asking = true;
    bool refused = refuser(bytes);
    asking = false;
    return refused;
}

long long BlocksInUse() { return LiveBlocks(); }

FileFaultHook InstallFileFaults(FileFaultHook hook)
{
    return std::exchange(CurrentFileFaults(), std::move(hook));
}

FileFaultHook LimitWrites(std::function<std::size_t(std::size_t requested)> limit)
{
    return [limit](const FileCallInfo& call) {
        FileFault fault;
        if (call.call == FileCall::Write)
            fault.storedBytes = limit(call.bytes);
        return fault;
    };
}

FileFaultHook RefuseSeeks(std::function<bool(long long position)> refuse)
{
    return [refuse](const FileCallInfo& call) {
        FileFault fault;
        // Only seeks counted from the start of the file are checked; seeks from the current
        // position or from the end always go on.
        if (call.call == FileCall::Seek && call.from == CFile::begin && refuse(call.offset))
            fault.error = EINVAL;
        return fault;
    };
}

} // namespace fault_injection

namespace fault_points {

FileFault FileFaultAt(const FileCallInfo& call)
{
    auto& hook = fault_injection::CurrentFileFaults();
    // With no hook installed each call gets a default FileFault, which has no error and no limit
    // on the bytes written.
    return hook ? hook(call) : FileFault {};
}

bool AllocationRefused(SIZE_T bytes) { return fault_injection::RefusesAllocation(bytes); }

void BlockTaken() { ++fault_injection::LiveBlocks(); }

void BlockGivenBack() { --fault_injection::LiveBlocks(); }

} // namespace fault_points
