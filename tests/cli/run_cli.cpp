/*
 * Runs the program named by the QUINTARO_CLI macro, with the test's arguments after it.
 */
#include "tests/cli/process_runner.h"

ProcessResult RunCli(const std::vector<std::string>& arguments, const ProcessOptions& options)
{
    std::vector<std::string> argv = { QUINTARO_CLI };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProcess(argv, options);
}
