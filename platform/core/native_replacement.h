// The operating system's side of ReplacementFile: a temporary file made
// beside the output, and the steps that put it in the output's place.
// replacement_posix.cpp implements them over openat, renameat and fsync,
// replacement_win32.cpp over CreateFileA, FlushFileBuffers and ReplaceFileA.
#pragma once

#include "native_file.h"

namespace native_file {

// What a replacement holds between its start and its end.
struct Replacement {
    // The new file, written in place of the output; handed to a CFile.
    Handle temporary = kNoHandle;
    // The existing output, held so that no other opener gets it meanwhile;
    // kNoHandle when there is none.
    Handle held = kNoHandle;
    // POSIX: the output's folder, where the temporary is made, renamed and
    // synced.
    Handle folder = kNoHandle;
    // The file that is replaced (a link's target, on POSIX) and the
    // temporary, as the folder (POSIX) or the system (Windows) names them.
    CString targetName;
    CString temporaryName;
};

// Holds the existing output `name`, if there is one, and makes the
// temporary beside it, empty, with the permissions (and, where the process
// may set it, the owner) of the file it is to replace. On failure nothing
// is held or left, and `cause` and `osError` say why.
bool BeginReplacement(const char* name, Replacement& replacement, CFileException::Cause& cause, int& osError);

// Makes what was written to `handle` durable.
bool Sync(Handle handle, int& osError);

// Puts the temporary, already closed, in the target's place in one step;
// the held file is let go. On failure the target is as it was.
bool PutInPlace(Replacement& replacement, int& osError);

// Makes the new name durable (the folder's entry); a no-op on Windows,
// whose replace writes through.
bool SyncFolder(const Replacement& replacement, int& osError);

// Removes the temporary, already closed, from the folder.
void RemoveTemporary(const Replacement& replacement);

// Lets go of what the replacement still holds (the existing file, the folder).
void EndReplacement(Replacement& replacement);

} // namespace native_file
