// quintaro-cli: the conversions of the dialog from the command line. Every
// message the dialog would show in a box is printed, and the outcome
// becomes the exit status.
#include "cli/command_line.h"
#include "cli/console_code_page.h"
#include "cli/console_messages.h"
#include "cli/conversion_command.h"
#include "cli/diff_command.h"
#include "cli/info_command.h"

int main(int argc, char** argv)
{
    ScopedUtf8Console utf8Console;
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.request)
        return parsed.exitStatus;
    const CliRequest& request = *parsed.request;

    ConsoleMessageService console(request.overwrite, request.quiet);
    ScopedMessageBoxService installed(&console);
    return request.command == CliCommand::Info ? RunInfoCommand(request)
        : request.command == CliCommand::Diff  ? RunDiffCommand(request)
                                               : RunConversionCommand(request);
}
