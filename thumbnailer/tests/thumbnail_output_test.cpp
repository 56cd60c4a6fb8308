// Writing the finished thumbnail: a file written whole, or none left.
#include "thumbnailer/thumbnail_output.h"

#include "platform/core/fault_injection.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace thumbnail {
namespace {

TEST(ThumbnailOutput, WritesTheFileWholeOrLeavesNone)
{
    TempDir folder;
    MessageRecorder messages;
    const std::string name = folder.File("thumbnail.png");
    const std::vector<unsigned char> png(5000, 0x89);

    ASSERT_TRUE(WriteThumbnail(name, png));
    EXPECT_EQ(ReadFileBytes(name), std::vector<std::uint8_t>(png.begin(), png.end()));

    // A disk that fills up halfway through: the part written goes again, and
    // the guard says why.
    {
        fault_injection::ScopedFileFaults full(fault_injection::LimitWrites([](std::size_t requested) { return requested / 2; }));
        EXPECT_FALSE(WriteThumbnail(name, png));
    }
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

} // namespace
} // namespace thumbnail
