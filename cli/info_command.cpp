#include "cli/info_command.h"
#include "cli/exit_status.h"
#include "cli/guarded_run.h"
#include "cli/library_explanation.h"
#include "cli/library_report.h"
#include "cli/console_messages.h"


namespace {

int ReportOn(const CliRequest& request)
{
    const CString& name = request.names.at(0);
    CIconLibraryFile library;
    if (!ReadLibraryOrExplain(request, library, name))
        return kExitFailed;
    for (const std::string& line : DescribeLibrary(library, name))
        PrintLine(stdout, line);
    return kExitWritten;
}

} // namespace

int RunInfoCommand(const CliRequest& request)
{
    int status = kExitFailed;
    // An error of the file layer while reading is reported like every
    // message; the status stays "failed".
    RunExplained(request, [&] { status = ReportOn(request); });
    return status;
}
