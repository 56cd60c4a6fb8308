/*
 * Runs a command under RunGuarded and notes the OS error code and file name of any CFileException
 * on its way out. The guard reports the exception first; then a line naming the file, or the files
 * being read, gives the system's reason.
 */
#include "cli/guarded_run.h"
#include "cli/explanation.h"
#include "cli/file_roles.h"

#include "platform/core/exception_guard.h"

#include <optional>
#include <system_error>

namespace {

struct FileError {
    int osError = 0;
    CString fileName;
};

// On Windows the code is read through the system category, elsewhere as an errno value through the
// generic category.
std::string SystemReason(int osError)
{
#ifdef _WIN32
    return std::system_category().message(osError);
#else
    return std::generic_category().message(osError);
#endif
}

// A write names its file; a read, a seek or a close does not, and then the
// files the command reads are named.
void Explain(const CliRequest& request, const FileError& error)
{
    // An error without an OS code adds nothing to the guard's report.
    if (error.osError == 0)
        return;
    if (!error.fileName.empty()) {
        SayAbout(error.fileName, SystemReason(error.osError));
        return;
    }
    const FileRoles roles = RolesOf(request);
    const CString read = roles.stripRead.empty() ? roles.library : roles.stripRead + " or " + roles.library;
    SayAbout(read, "reading failed: " + SystemReason(error.osError));
}

} // namespace

bool RunExplained(const CliRequest& request, const std::function<void()>& command)
{
    std::optional<FileError> error;
    const bool completed = RunGuarded(nullptr, [&] {
        try {
            command();
        } catch (const CFileException& exception) {
            error = FileError { exception.m_lOsError, exception.m_strFileName };
            // Rethrown so that the guard still reports it and returns false.
            throw;
        }
    });
    if (!completed && error)
        Explain(request, *error);
    return completed;
}
