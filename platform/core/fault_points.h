// The points where the file and memory layers ask whether a test wants them
// to fail. Shipped programs get empty inline answers, which the compiler
// removes; test programs link the platform library built with
// QUINTARO_FAULT_POINTS, whose answers come from fault_injection.cpp.
#pragma once

#include "win_types.h"

#include <cstddef>
#include <cstdint>

// Sync, Rename and SyncFolder are the steps of committing a replacement
// (replacement_file.h): the new bytes synced, put in the output's place,
// and that place synced in its folder.
enum class FileCall { Open, Read, Write, Seek, Close, Sync, Rename, SyncFolder };

// One call of CFile, as its caller made it.
struct FileCallInfo {
    FileCall call;
    // The name given to Open; the open file's full path for the others (for
    // a replacement, the full path of the output it replaces).
    const char* path;
    // Read and Write: the bytes asked for.
    std::size_t bytes;
    // Seek: the offset and where it counts from.
    long long offset;
    UINT from;
};

// What a call does instead of its work: fail with the system error `error`
// before doing anything, or, for a write, store no more than `storedBytes`
// and then fail as on a full disk.
struct FileFault {
    int error = 0;
    std::size_t storedBytes = SIZE_MAX;
};

namespace fault_points {

#ifdef QUINTARO_FAULT_POINTS
FileFault FileFaultAt(const FileCallInfo& call);
bool AllocationRefused(SIZE_T bytes);
void BlockTaken();
void BlockGivenBack();
#else
// Inlined even without optimization, so that no trace of them is left.
[[gnu::always_inline]] inline FileFault FileFaultAt(const FileCallInfo&) { return {}; }
[[gnu::always_inline]] inline bool AllocationRefused(SIZE_T) { return false; }
[[gnu::always_inline]] inline void BlockTaken() { }
[[gnu::always_inline]] inline void BlockGivenBack() { }
#endif

} // namespace fault_points
