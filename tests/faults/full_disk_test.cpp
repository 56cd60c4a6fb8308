// A disk that is really full: the strip written onto a small tmpfs of its
// own, over an earlier strip. Mounting needs the right to mount; without it the test is skipped
// and says why.
#include "tests/faults/go_command.h"

#include "convert/run_conversion.h"
#include "platform/core/exception_guard.h"
#include "tests/support/message_recorder.h"
#include "tests/support/small_disk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>

namespace {

constexpr std::size_t kDiskBytes = 8192;

TEST(FullDiskTest, StripThatDoesNotFitIsReportedAndLeavesTheEarlierStripAsItWas)
{
    TempDir dir;
    std::string library = dir.File("big.ico");
    LibraryImage image = LibraryBuilder().Icon({ .width = 128, .height = 128 }).Build();
    image.Save(library);
    MessageRecorder messages;
    ASSERT_EQ(RunConversion(0, library, dir.File("whole.bmp"), "", nullptr), ConversionOutcome::Written);
    const std::vector<std::uint8_t> whole = ReadFileBytes(dir.File("whole.bmp"));
    ASSERT_GT(whole.size(), 2 * kDiskBytes);

    SmallDisk disk(dir.File("disk"), kDiskBytes);
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs of " << kDiskBytes << " bytes can be mounted here (" << std::strerror(disk.Error())
                     << "); the injected full disk of the fault tests stands in for it";

    // An earlier strip that fits, converted over with a Yes.
    std::string strip = dir.File("disk/tools.bmp");
    const std::vector<std::uint8_t> earlier(kDiskBytes / 4, 0x5A);
    WriteFileBytes(strip, earlier);
    messages.Clear();
    messages.Answer(IDYES);
    EXPECT_FALSE(RunGuarded(GoCommand::kOwner, [&] { RunConversion(0, library, strip, "", GoCommand::kOwner); }));
    ASSERT_EQ(messages.Messages().size(), 2u);
    const RecordedMessage& report = messages.Messages()[1];
    EXPECT_EQ(report.text, "Disk full while accessing " + strip + ".");
    EXPECT_EQ(report.style, MB_ICONERROR | MB_OK);
    EXPECT_EQ(report.owner, GoCommand::kOwner);

    // The earlier strip as it was, and nothing beside it.
    EXPECT_EQ(ReadFileBytes(strip), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("disk")), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(ReadFileBytes(library), image.bytes);
}

} // namespace
