// The command line itself: wrong usage, help and version.
#include "tests/cli/case_name.h"
#include "tests/cli/process_runner.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

// Each parameter is one argument list that the command line must reject as wrong usage. The list
// is given after the program name.
class CliWrongUsage : public testing::TestWithParam<Arguments> {};

// Wrong usage is told on standard error with the way to help, status 2,
// and nothing runs: the names given are never touched.
TEST_P(CliWrongUsage, FailsWithStatusTwoOnStandardError)
{
    // The result gives the exit status and the text written to standard output and standard error,
    // each kept apart from the other.
    ProcessResult result = RunCli(GetParam());
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    // The streamed standard error is printed only when the check fails, so a failing case shows
    // what was actually said.
    EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
}

// The cases are no arguments, an unknown command, one operand too few or too many for to-bmp,
// to-ico and info, both --yes and --no together (before or after the command), an unknown long
// option, and an unknown short option after the operands.
INSTANTIATE_TEST_SUITE_P(Cases, CliWrongUsage,
    testing::Values(Arguments {}, Arguments { "convert", "a", "b" }, Arguments { "to-bmp", "a" },
        Arguments { "to-bmp", "a", "b", "c" }, Arguments { "to-ico", "a", "b" }, Arguments { "to-ico", "a", "b", "c", "d" },
        Arguments { "info" }, Arguments { "info", "a", "b" }, Arguments { "--yes", "--no", "info", "a" },
        Arguments { "info", "a", "-y", "-n" }, Arguments { "--overwrite", "info", "a" }, Arguments { "to-bmp", "a", "b", "-x" }),
    [](const testing::TestParamInfo<Arguments>& info) { return CaseName(info.param); });

// One help or version case: the arguments to run, and the texts that standard output must contain.
struct Informative {
    Arguments arguments;
    std::vector<std::string> expected; // each must appear on standard output
};

// Lets gtest name a failing parameter by its arguments instead of dumping the struct's bytes.
void PrintTo(const Informative& c, std::ostream* os) { *os << CaseName(c.arguments); }

class CliHelpAndVersion : public testing::TestWithParam<Informative> {};

TEST_P(CliHelpAndVersion, PrintOnStandardOutputWithStatusZero)
{
    ProcessResult result = RunCli(GetParam().arguments);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // Each text is searched as a substring, so their order is not checked. A trailing "\n" in an
    // expected text ties it to the end of a line.
    for (const std::string& text : GetParam().expected)
        EXPECT_NE(result.out.find(text), std::string::npos) << text << " missing from\n" << result.out;
}

// The expected version line is built from QUINTARO_VERSION, so it follows whatever version the
// build defines.
INSTANTIATE_TEST_SUITE_P(Cases, CliHelpAndVersion,
    testing::Values(Informative { { "--help" },
                        { "Usage: quintaro-cli", "-y,--yes", "-n,--no", "-q,--quiet", "--version", "quintaro-cli [OPTIONS] to-bmp LIBRARY STRIP\n",
                            "quintaro-cli [OPTIONS] to-ico STRIP ORIGINAL OUTPUT\n", "quintaro-cli [OPTIONS] diff STRIP ORIGINAL\n",
                            "quintaro-cli [OPTIONS] info LIBRARY\n" } },
        Informative { { "-h" }, { "Usage: quintaro-cli" } },
        Informative { { "to-ico", "--help" }, { "Usage: quintaro-cli to-ico", "STRIP", "ORIGINAL", "OUTPUT" } },
        Informative { { "--version" }, { std::string("quintaro-cli ") + QUINTARO_VERSION + "\n" } }),
    NameByArguments());

} // namespace
