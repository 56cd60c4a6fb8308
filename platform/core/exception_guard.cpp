/*
 * Runs a command and turns the file and memory exceptions it raises into message boxes captioned
 * with the application's title. A file error shows an error box naming the file and the cause, and
 * running out of memory shows a system-modal warning. RunGuarded returns true only when the
 * command returns normally, and exceptions of any other type pass through.
 */
#include "exception_guard.h"
#include "application_title.h"
#include "message_box.h"
#include "platform/core/fill_text.h"
#include "platform/core/text_cut.h"

#include <new>

namespace {

constexpr size_t kLongestReport = 127;

// Each cause gets a sentence with %1 for the file name, and none, genericException and any
// unlisted cause fall through to the unknown-error text.
const char* CauseText(CFileException::Cause cause)
{
    switch (cause) {
    case CFileException::fileNotFound:
        return "%1 was not found.";
    case CFileException::badPath:
        return "%1 contains an invalid path.";
    case CFileException::tooManyOpenFiles:
        return "%1 could not be opened because there are too many open files.";
    case CFileException::accessDenied:
        return "Access to %1 was denied.";
    case CFileException::invalidFile:
        return "An invalid file handle was associated with %1.";
    case CFileException::removeCurrentDir:
        return "%1 could not be removed because it is the current directory.";
    case CFileException::directoryFull:
        return "%1 could not be created because the directory is full.";
    case CFileException::badSeek:
        return "Seek failed on %1";
    case CFileException::hardIO:
        return "A hardware I/O error was reported while accessing %1.";
    case CFileException::sharingViolation:
        return "A sharing violation occurred while accessing %1.";
    case CFileException::lockViolation:
        return "A locking violation occurred while accessing %1.";
    case CFileException::diskFull:
        return "Disk full while accessing %1.";
    case CFileException::endOfFile:
        return "An attempt was made to access %1 past its end.";
    case CFileException::none:
    case CFileException::genericException:
        break;
    }
    return "An unknown error occurred while accessing %1.";
}

} // namespace

CString DescribeFileException(const CFileException& error)
{
    // A nameless exception still reads as a sentence, e.g. "Seek failed on an unnamed file".
    CString name = error.m_strFileName.empty() ? CString("an unnamed file") : error.m_strFileName;
    CString text = FillText(CauseText(error.m_cause), { name });
    // Cut short, the report still ends with a whole character of the name.
    text.resize(CutLength(text, kLongestReport));
    return text;
}

// Only CFileException, CMemoryException and std::bad_alloc are caught here, and each of them makes
// the result false.
bool RunGuarded(HWND owner, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const CFileException& error) {
        ShowOwnedMessage(owner, DescribeFileException(error), GetApplicationTitle(), MB_ICONERROR | MB_OK);
    } catch (const CMemoryException&) {
        // Both kinds of memory exhaustion show the same warning text.
        ShowOwnedMessage(owner, kOutOfMemoryText, GetApplicationTitle(), MB_ICONWARNING | MB_SYSTEMMODAL);
    } catch (const std::bad_alloc&) {
        ShowOwnedMessage(owner, kOutOfMemoryText, GetApplicationTitle(), MB_ICONWARNING | MB_SYSTEMMODAL);
    }
    return false;
}
