// The dialog program where it cannot show its dialog, as over ssh: one line
// that says why and where the command line is, and status 1 rather than
// Qt's abort; --help and --version answer without any display.
#include "tests/cli/process_runner.h"

#include <gtest/gtest.h>

namespace {

ProcessResult RunDialogWithoutDisplay(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = { "/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", QUINTARO_DIALOG };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProcess(argv);
}

TEST(DialogWithoutDisplay, SaysSoInOneLineWithStatusOne)
{
    ProcessResult result = RunDialogWithoutDisplay({});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quintaro: needs a graphical display; the command line is quintaro-cli\n");
}

TEST(DialogWithoutDisplay, AnswersHelpAndVersion)
{
    ProcessResult help = RunDialogWithoutDisplay({ "--help" });
    EXPECT_EQ(help.exitStatus, 0) << help.err;
    EXPECT_EQ(help.out.find("Usage: quintaro\n"), 0u) << help.out;
    EXPECT_NE(help.out.find("quintaro-cli --help"), std::string::npos) << help.out;

    ProcessResult version = RunDialogWithoutDisplay({ "--version" });
    EXPECT_EQ(version.exitStatus, 0) << version.err;
    EXPECT_EQ(version.out, std::string("quintaro ") + QUINTARO_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

} // namespace
