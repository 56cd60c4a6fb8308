// The built quintaro-thumbnailer as the desktop's thumbnail factory runs
// it: its exit status, where it says why, and that it leaves no output
// when it makes no thumbnail.
#include "thumbnailer/tests/decoded_png.h"

#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace thumbnail {
namespace {

// Runs the built thumbnailer, found at QUINTARO_THUMBNAILER, with one library and one output file
// inside a fresh temporary folder.
class ThumbnailerProgram : public ::testing::Test {
protected:
    ProcessResult Run(const std::vector<std::string>& arguments)
    {
        // argv starts with the program's own path, followed by the arguments as given.
        std::vector<std::string> argv = { QUINTARO_THUMBNAILER };
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return RunProcess(argv);
    }

    std::string Library(const LibraryImage& image)
    {
        // Every call overwrites the same library file, so the cases within one test take turns
        // with m_library.
        image.Save(m_library);
        return m_library;
    }

    TempDir m_folder;
    // Members are initialised in declaration order, so m_folder exists before m_library and
    // m_output take file names inside it.
    std::string m_library = m_folder.File("icons.ico");
    std::string m_output = m_folder.File("thumbnail.png");
};

TEST_F(ThumbnailerProgram, WritesAPngOfTheSizeAskedWithinItsBounds)
{
    Library(LibraryBuilder().Icon({ .width = 32, .height = 32 }).Build());
    struct SizeCase {
        std::vector<std::string> size;
        std::uint32_t pixels;
    };
    // Without -s the size is 256; sizes below 128 rise to 128, and sizes above 1024, even ones
    // past any integer, fall to 1024. A single 32-pixel icon divides each of these sizes, so the
    // picture fills it exactly.
    const SizeCase cases[] = { { {}, 256 }, { { "-s", "128" }, 128 }, { { "-s", "1024" }, 1024 },
        { { "-s", "64" }, 128 }, { { "-s", "5000" }, 1024 }, { { "-s", "99999999999999999999999" }, 1024 } };
    for (const SizeCase& c : cases) {
        std::vector<std::string> arguments = c.size;
        arguments.insert(arguments.end(), { m_library, m_output });
        ProcessResult result = Run(arguments);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err, "");
        std::optional<RgbaPicture> picture = DecodePng(ReadFileBytes(m_output));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, c.pixels);
        EXPECT_EQ(picture->height, c.pixels);
    }
}

TEST_F(ThumbnailerProgram, WrongArgumentsGiveTheUsageAndStatus2)
{
    // Too few or too many paths, a size that is not a number or is negative, -s with no value
    // after it, and an empty library name.
    const std::vector<std::vector<std::string>> cases = {
        {}, { "a.ico" }, { "a.ico", "b.png", "c" }, { "-s", "big", "a.ico", "b.png" }, { "-s", "-5", "a.ico", "b.png" },
        { "a.ico", "b.png", "-s" }, { "", "b.png" },
    };
    for (const auto& arguments : cases) {
        ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 2);
        // main prints the usage to standard error before returning 2.
        EXPECT_NE(result.err.find("usage: quintaro-thumbnailer"), std::string::npos);
    }
}

TEST_F(ThumbnailerProgram, ALibraryWithoutThumbnailGivesStatus1AndNoOutput)
{
    LibraryImage noIcons = LibraryBuilder().Icon({}).Build();
    noIcons.Header().nIcons = 0;
    LibraryImage noBitmap = LibraryBuilder().Icon({}).Build();
    noBitmap.bytes[noBitmap.icons[0].bitmapOffset] = 'X';
    LibraryImage wrongSignature = LibraryBuilder().Icon({}).Build();
    wrongSignature.bytes[6] = 'c';
    struct Case {
        LibraryImage library;
        const char* says;
    };
    // Each case names text its message must contain: the reader's own message for the signature,
    // and the thumbnailer's text with the file name for the silent refusal.
    const Case cases[] = {
        { noIcons, "holds no icons" },
        // The reader refuses it silently; the thumbnailer says why.
        { noBitmap, "icons.ico" },
        { wrongSignature, "Please delete and create new icons." },
    };
    for (const Case& c : cases) {
        Library(c.library);
        ProcessResult result = Run({ "-s", "256", m_library, m_output });
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // On a failure main returns before WriteThumbnail, so no output file is created.
        EXPECT_FALSE(std::filesystem::exists(m_output));
    }
    // A library that does not exist, given without -s, gives status 1 and the unopenable text.
    ProcessResult missing = Run({ m_folder.File("missing.ico"), m_output });
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.err.find("Cannot open the icon library"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(m_output));
}

TEST_F(ThumbnailerProgram, AnOutputThatCannotBeWrittenGivesStatus1)
{
    Library(LibraryBuilder().Icon({}).Build());
    // A folder that does not exist makes the output impossible to create, and main returns 1 when
    // WriteThumbnail fails.
    ProcessResult result = Run({ m_library, m_folder.File("no-such-folder/thumbnail.png") });
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Cannot create the thumbnail"), std::string::npos) << result.err;
}

} // namespace
} // namespace thumbnail
