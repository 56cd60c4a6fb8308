// The file layer on every platform: exclusive opens within one process,
// the two open modes, signed seeks, and the errors the system reports.
#include "platform/core/file.h"
#include "platform/core/fault_injection.h"
#include "tests/platform_core/file_test_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace {

// A missing name must report fileNotFound through the optional exception argument, while the
// folder itself is refused in read mode and in create mode alike, as is an empty name; after all
// four refusals the object still holds nothing.
TEST_F(FileTest, OpenRefusesMissingFilesFoldersAndEmptyNames)
{
    CFile file;
    // Starting the cause at none shows that Open itself wrote fileNotFound, rather than the test
    // reading a value it set.
    CFileException error(CFileException::none, 0, "");
    EXPECT_FALSE(file.Open(dir.File("missing").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(dir.Path().string().c_str(), CFile::modeRead));
    EXPECT_FALSE(file.Open(dir.Path().string().c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_FALSE(file.Open("", CFile::modeRead));
    EXPECT_FALSE(file.IsOpen());
}

// modeCreate on a file that already holds "old content" cuts it, so GetLength is 0 before anything
// is written.
TEST_F(FileTest, CreateCutsAnExistingFileAndReadsBackWhatWasWritten)
{
    std::string path = Make("out.bin", "old content");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("abc", 3);
    file.Seek(0, CFile::begin);
    // The zeroed buffer lets EXPECT_STREQ read it as a string after only 3 bytes arrive; asking
    // for 8 shows that Read returns the count it actually got (3), and a second read at the end
    // returns 0.
    char back[8] = {};
    EXPECT_EQ(file.Read(back, 8), 3u);
    EXPECT_STREQ(back, "abc");
    EXPECT_EQ(file.Read(back, 8), 0u);
    file.Close();
    // The bytes are read back from outside the object after Close, so they show what reached the
    // file.
    EXPECT_EQ(ContentOf(path), "abc");
}

// Within one process a second CFile is refused in both modes while the first holds the file, and
// the create attempt must not cut it, as the content check after the close shows.
TEST_F(FileTest, SecondOpenInTheSameProcessFailsAndNeverCuts)
{
    std::string path = Make("held.ico", "library bytes");
    CFile holder;
    ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead));
    CFile other;
    EXPECT_FALSE(other.Open(path.c_str(), CFile::modeRead));
    EXPECT_FALSE(other.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    // Read once the holder lets go: on Windows nobody reads it before.
    holder.Close();
    EXPECT_EQ(ContentOf(path), "library bytes");
    // The same object that was refused twice can open once the hold is gone, so a failed Open
    // leaves it usable.
    EXPECT_TRUE(other.Open(path.c_str(), CFile::modeRead));
}

// Leaving the block destroys holder; the open that follows would be refused, as in the test above,
// if the destructor kept the file.
TEST_F(FileTest, DestroyingTheObjectClosesItsFile)
{
    std::string path = Make("f", "x");
    {
        CFile holder;
        ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead));
    }
    CFile again;
    EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead));
}

// As a signed 32-bit value, 0x80000000 becomes -2147483648, a negative position from the start, so
// the seek raises badSeek rather than moving to 2^31.
TEST_F(FileTest, SeekTakesASigned32BitOffset)
{
    std::string path = Make("s", "0123456789");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    try {
        file.Seek(static_cast<LONG>(0x80000000u), CFile::begin);
        FAIL() << "an offset of 2^31 must not be reached";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badSeek);
        // Seek errors carry no file name; write errors, below, carry the full path.
        EXPECT_TRUE(error.m_strFileName.empty());
    }
    // Beyond the end is accepted; the read there comes up empty.
    EXPECT_EQ(file.Seek(1000, CFile::begin), 1000u);
    char byte;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    // 4 from the start plus 2 from the current position gives 6, and the byte there is '6' because
    // the content is the digits 0 to 9.
    file.Seek(4, CFile::begin);
    EXPECT_EQ(file.Seek(2, CFile::current), 6u);
    EXPECT_EQ(file.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, '6');
}

TEST_F(FileTest, FilePathIsAbsoluteForARelativeName)
{
    std::string path = Make("rel.ico", "x");
    std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.Path());
    CFile file;
    bool opened = file.Open("./rel.ico", CFile::modeRead);
    // The working directory is restored before the ASSERT, which returns from the test, so a
    // failed open cannot leave later tests running in the temporary folder.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(opened);
    // GetFilePath must give the absolute path Make returned, not "./rel.ico".
    EXPECT_EQ(file.GetFilePath(), path);
}

// Each write is cut to half its request, so 8 bytes become 4: "abcd" lands in the file and the
// short count raises diskFull naming the full path.
TEST_F(FileTest, ShortWriteRaisesDiskFullWithTheFullPath)
{
    std::string path = dir.File("full.bmp");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    fault_injection::ScopedFileFaults halfDisk(fault_injection::LimitWrites([](std::size_t requested) { return requested / 2; }));
    try {
        file.Write("abcdefgh", 8);
        FAIL() << "a short write must raise";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::diskFull);
        EXPECT_EQ(error.m_strFileName, path);
    }
    file.Close();
    EXPECT_EQ(ContentOf(path), "abcd");
}

// Each scope injects one errno into one named call, checking that it maps to the cause the system
// would give and that only the write error names the file.
TEST_F(FileTest, InjectedErrorFailsExactlyTheCallItNamesAsTheSystemsWould)
{
    std::string path = Make("faults.bin", "0123456789");
    // The filter returns a fault carrying the errno for the named call and an empty FileFault for
    // every other call, so only that one call fails.
    auto failing = [](FileCall which, int error) {
        return [which, error](const FileCallInfo& call) { return call.call == which ? FileFault { error } : FileFault {}; };
    };
    CFile file;
    {
        fault_injection::ScopedFileFaults faults(failing(FileCall::Open, EACCES));
        CFileException error(CFileException::none, 0, "");
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite, &error));
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    }
    // Outside the scope the same open succeeds, and modeCreate cuts the file to 0 bytes, which the
    // length check further down relies on.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    // expectRaised records a failure rather than returning, so the remaining scopes still run if
    // one call raises nothing.
    auto expectRaised = [](const std::function<void()>& call, CFileException::Cause cause, const std::string& name) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, cause);
            EXPECT_EQ(error.m_strFileName, name);
        }
    };
    char buffer[4];
    {
        fault_injection::ScopedFileFaults faults(failing(FileCall::Write, ENOSPC));
        expectRaised([&] { file.Write("abc", 3); }, CFileException::diskFull, path);
    }
    {
        fault_injection::ScopedFileFaults faults(failing(FileCall::Read, EIO));
        expectRaised([&] { file.Read(buffer, 3); }, CFileException::hardIO, "");
    }
    {
        fault_injection::ScopedFileFaults faults(failing(FileCall::Seek, EIO));
        expectRaised([&] { file.Seek(0, CFile::begin); }, CFileException::badSeek, "");
    }
    // The file was cut at the open and nothing was written since.
    EXPECT_EQ(file.GetLength(), 0u);
    {
        fault_injection::ScopedFileFaults faults(failing(FileCall::Close, EIO));
        expectRaised([&] { file.Close(); }, CFileException::hardIO, "");
    }
    // A failed close still lets the file go, as the system's does.
    EXPECT_FALSE(file.IsOpen());
    CFile again;
    // A second object can open the file, so the failed close really dropped the hold.
    EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead));
}

// Identity compares files rather than names: a hard link reached through a path containing "."
// equals the original, a different file with the same bytes does not, and a missing name gives
// false.
TEST_F(FileTest, IdentityRecognisesTwoNamesOfOneFile)
{
    std::string path = Make("same.bmp", "x");
    std::filesystem::create_hard_link(path, dir.File("link.bmp"));
    CFile::Identity a, b, c;
    ASSERT_TRUE(CFile::GetIdentity(path.c_str(), a));
    ASSERT_TRUE(CFile::GetIdentity((dir.Path() / "." / "link.bmp").string().c_str(), b));
    EXPECT_EQ(a, b);
    Make("other.bmp", "x");
    ASSERT_TRUE(CFile::GetIdentity(dir.File("other.bmp").c_str(), c));
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(CFile::GetIdentity(dir.File("none").c_str(), c));
}

} // namespace
