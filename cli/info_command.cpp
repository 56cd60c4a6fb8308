#include "cli/info_command.h"
#include "cli/exit_status.h"
#include "cli/library_reading.h"
#include "cli/library_report.h"
#include "cli/console_messages.h"

#include "platform/core/exception_guard.h"

namespace {

int ReportOn(const CString& name)
{
    CIconLibraryFile library;
    if (!OpenAndReadLibrary(library, name))
        return kExitFailed;
    for (const std::string& line : DescribeLibrary(library, name))
        PrintLine(stdout, line);
    return kExitWritten;
}

} // namespace

int RunInfoCommand(const CString& name)
{
    int status = kExitFailed;
    // An error of the file layer while reading is reported like every
    // message; the status stays "failed".
    RunGuarded(nullptr, [&] { status = ReportOn(name); });
    return status;
}
