// The file layer's POSIX side: files held by other processes through
// flock, and the kinds of file that are not regular files.
#include "platform/core/file.h"
#include "tests/platform_core/file_test_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Every kind of file that is not a regular file: a pipe with nobody at its
// other end would block an ordinary open for ever.
struct OtherFileKind {
    const char* name;
    std::string (*make)(const TempDir& dir);
};

void PrintTo(const OtherFileKind& kind, std::ostream* out) { *out << kind.name; }

const OtherFileKind kOtherFileKinds[] = {
    { "Folder", [](const TempDir& dir) { return dir.Path().string(); } },
    { "NamedPipe",
        [](const TempDir& dir) {
            std::string path = dir.File("pipe");
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return path;
        } },
    { "Socket",
        [](const TempDir& dir) {
            std::string path = dir.File("socket");
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            EXPECT_LT(path.size(), sizeof(address.sun_path));
            std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd); // the socket file stays
            return path;
        } },
    { "Device", [](const TempDir&) { return std::string("/dev/null"); } },
};

class OtherFileKindTest : public FileTest, public ::testing::WithParamInterface<OtherFileKind> { };

TEST_P(OtherFileKindTest, IsRefusedAtOnceLikeAMissingFileInBothModes)
{
    std::string path = GetParam().make(dir);
    // Blocking would end the whole program here instead of hanging it.
    ::alarm(20);
    for (UINT mode : { UINT(CFile::modeRead), UINT(CFile::modeCreate | CFile::modeReadWrite) }) {
        CFile file;
        CFileException error(CFileException::none, 0, "");
        EXPECT_FALSE(file.Open(path.c_str(), mode, &error)) << mode;
        EXPECT_EQ(error.m_cause, CFileException::fileNotFound) << mode;
        EXPECT_FALSE(file.IsOpen());
    }
    ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherFileKindTest, ::testing::ValuesIn(kOtherFileKinds),
    [](const auto& info) { return std::string(info.param.name); });
TEST_F(FileTest, FileHeldByAnotherProcessWithFlockIsRefused)
{
    std::string path = Make("shared.ico", "kept");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int fd = ::open(path.c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        char signal = 'r';
        (void)!::write(ready[1], &signal, 1);
        ::pause();
        _exit(0);
    }
    char signal;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    CFile file;
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_EQ(ContentOf(path), "kept");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead));
}

TEST_F(FileTest, OtherProgramsAreRefusedWhileWeHoldTheFile)
{
    std::string path = Make("ours.ico", "x");
    std::string probe = "flock --nonblock --exclusive '" + path + "' true";
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_NE(std::system(probe.c_str()), 0);
    file.Close();
    EXPECT_EQ(std::system(probe.c_str()), 0);
}

} // namespace

namespace {

// A cut changes the file's modification time even when nothing is cut; an
// empty file is left alone (on ext4 a cut file is flushed in full when it is
// closed), a file that holds bytes is cut as before.
TEST_F(FileTest, CreateCutsOnlyAFileThatHoldsBytes)
{
    const timespec longAgo[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    for (const char* content : { "", "old content" }) {
        SCOPED_TRACE(std::string("content \"") + content + "\"");
        std::string path = Make("out.bin", content);
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
        EXPECT_EQ(file.GetLength(), 0u);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_size, 0);
        EXPECT_EQ(info.st_mtim.tv_sec == longAgo[1].tv_sec, *content == '\0');
        file.Close();
    }
}

} // namespace
