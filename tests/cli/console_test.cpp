// What the console sees of quintaro-cli on each platform: the null device
// is no terminal to ask, and lines end as the platform's programs end them.
#include "tests/cli/cli_lines.h"
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

#ifdef _WIN32
// Windows console programs end lines with CR LF; the run keeps its line ends, so the output is
// compared byte for byte.
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

// Each test starts from a folder that holds a one-icon library named lib.ico.
class CliConsole : public testing::Test {
protected:
    void SetUp() override { LibraryBuilder().Icon(IconSpec {}).Build().Save(dir.File("lib.ico")); }
    TempDir dir;
};

TEST_F(CliConsole, NullDeviceAsInputIsAnsweredNoWithoutAsking)
{
    std::vector<std::uint8_t> old = { 'o', 'l', 'd' };
    WriteFileBytes(dir.File("strip.bmp"), old);
    // With standard input from the null device, the overwrite question cannot be asked; exit
    // status 3 and the unchanged bytes show the answer was taken as no.
    ProcessResult result = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") }, { .inputFromNullDevice = true });
    EXPECT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_NE(result.err.find("not a terminal; --yes overwrites"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("(y/n)"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFileBytes(dir.File("strip.bmp")), old);
}

TEST_F(CliConsole, LinesEndAsThePlatformsProgramsEndThem)
{
    ProcessResult result = RunCli({ "to-bmp", dir.File("lib.ico"), dir.File("strip.bmp") }, { .keepLineEnds = true });
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Two lines, the completion text and the line naming the written file, each with the
    // platform's ending.
    EXPECT_EQ(result.out, std::string("Conversion complete.") + kLineEnd + "quintaro-cli: " + dir.File("strip.bmp") + ": written" + kLineEnd);
}

} // namespace
