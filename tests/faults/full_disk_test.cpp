// A disk that is really full: the strip written onto a small tmpfs of its
// own. Mounting needs the right to mount; without it the test is skipped
// and says why.
#include "tests/faults/go_command.h"

#include "convert/run_conversion.h"
#include "platform/core/exception_guard.h"
#include "tests/support/message_recorder.h"
#include "tests/support/small_disk.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr std::size_t kDiskBytes = 8192;

TEST(FullDiskTest, StripThatDoesNotFitIsReportedAndKeepsWhatWasStored)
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

    std::string strip = dir.File("disk/tools.bmp");
    messages.Clear();
    EXPECT_FALSE(RunGuarded(GoCommand::kOwner, [&] { RunConversion(0, library, strip, "", GoCommand::kOwner); }));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const RecordedMessage& report = messages.Messages()[0];
    EXPECT_EQ(report.text, "Disk full while accessing " + strip + ".");
    EXPECT_EQ(report.style, MB_ICONERROR | MB_OK);
    EXPECT_EQ(report.owner, GoCommand::kOwner);

    // What the disk took is the beginning of the strip.
    std::vector<std::uint8_t> stored = ReadFileBytes(strip);
    EXPECT_GT(stored.size(), 0u);
    EXPECT_LE(stored.size(), kDiskBytes);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), whole.begin()));
    EXPECT_EQ(ReadFileBytes(library), image.bytes);
}

} // namespace
