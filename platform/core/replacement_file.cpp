/*
 * Carries a ReplacementFile from its start to its commit over the native_file primitives, with a
 * fault point before each native step so tests can make it fail there. Open starts a replacement
 * and hands the temporary's handle to the CFile. Commit syncs and closes that file, puts it in the
 * output's place, then syncs the folder, in that order. The destructor undoes whatever of this did
 * not happen.
 */
#include "replacement_file.h"
#include "fault_points.h"

#include <utility>

namespace {

// The fault points of committing, which name the output.
FileFault FaultAt(FileCall call, const CString& path) { return fault_points::FileFaultAt({ call, path.c_str(), 0, 0, 0 }); }

} // namespace

ReplacementFile::~ReplacementFile()
{
    // Whatever Open or Commit got to, also when memory ran out on the way.
    int ignored = 0;
    // The handle is taken from m_file and closed here, so any error of the close is ignored
    // instead of reported.
    if (m_file.IsOpen())
        native_file::Close(std::exchange(m_file.m_hFile, native_file::kNoHandle), ignored);
    // Still set only when Open stopped between BeginReplacement and the handoff to m_file.
    if (m_replacement.temporary != native_file::kNoHandle)
        native_file::Close(std::exchange(m_replacement.temporary, native_file::kNoHandle), ignored);
    if (!m_inPlace && !m_replacement.temporaryName.empty())
        native_file::RemoveTemporary(m_replacement);
    native_file::EndReplacement(m_replacement);
}

bool ReplacementFile::Start(const char* fileName, CFileException::Cause& cause, int& osError)
{
    // A second Open on the same object is refused like an empty name.
    if (m_file.IsOpen() || fileName == nullptr || *fileName == '\0') {
        cause = CFileException::badPath;
        osError = native_file::kInvalidArgumentError;
        return false;
    }
    if (FileFault fault = fault_points::FileFaultAt({ FileCall::Open, fileName, 0, 0, 0 }); fault.error != 0) {
        cause = CFileException::CauseFromErrno(fault.error);
        osError = fault.error;
        return false;
    }
    return native_file::BeginReplacement(fileName, m_replacement, cause, osError);
}

BOOL ReplacementFile::Open(const char* fileName, CFileException* error)
{
    CFileException::Cause cause = CFileException::none;
    int osError = 0;
    if (!Start(fileName, cause, osError)) {
        if (error)
            *error = CFileException(cause, osError, fileName ? fileName : "");
        return FALSE;
    }
    m_shownPath = native_file::FullPath(fileName);
    // m_file now owns the temporary's handle; clearing it in the replacement keeps the destructor
    // from closing it twice.
    m_file.Adopt(std::exchange(m_replacement.temporary, native_file::kNoHandle), m_shownPath);
    return TRUE;
}

void ReplacementFile::Raise(int osError) const
{
    throw CFileException(CFileException::CauseFromErrno(osError), osError, m_shownPath);
}

void ReplacementFile::Commit()
{
    if (!m_file.IsOpen())
        throw CFileException(CFileException::invalidFile, native_file::kBadHandleError, m_shownPath);
    int osError = 0;
    if (FileFault fault = FaultAt(FileCall::Sync, m_shownPath); fault.error != 0)
        Raise(fault.error);
    if (!native_file::Sync(m_file.m_hFile, osError))
        throw CFileException(native_file::CauseOf(osError), osError, m_shownPath);
    // The sync comes before the close, and the close before PutInPlace, which expects the
    // temporary closed.
    m_file.Close();

    if (FileFault fault = FaultAt(FileCall::Rename, m_shownPath); fault.error != 0)
        Raise(fault.error);
    if (!native_file::PutInPlace(m_replacement, osError))
        throw CFileException(native_file::CauseOf(osError), osError, m_shownPath);
    // From here the destructor must not remove the temporary's name.
    m_inPlace = true;

    // The new file is whole in its place from here on; a failure still
    // raises, since the file's new name may not survive a power cut.
    if (FileFault fault = FaultAt(FileCall::SyncFolder, m_shownPath); fault.error != 0)
        Raise(fault.error);
    if (!native_file::SyncFolder(m_replacement, osError))
        throw CFileException(native_file::CauseOf(osError), osError, m_shownPath);
    // Lets go of the held file and the folder now rather than at destruction.
    native_file::EndReplacement(m_replacement);
}
