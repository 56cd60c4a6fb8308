// A replacement on POSIX: what the replaced file keeps (its mode, its
// owner, the link that points at it), what it refuses, and that nothing is
// left of it unless it is committed.
#include "platform/core/replacement_file.h"
#include "tests/platform_core/file_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// An owner that is not root's, for files the replacement must hand back.
constexpr uid_t kNobody = 65534;

class ReplacementTest : public FileTest {
protected:
    // Opens, writes `content` and commits.
    void Replace(const std::string& name, const std::string& content)
    {
        ReplacementFile file;
        ASSERT_TRUE(file.Open(name.c_str()));
        file.Write(content.data(), static_cast<UINT>(content.size()));
        file.Commit();
    }

    std::vector<std::string> Names(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static struct stat StatOf(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info;
    }
};

TEST_F(ReplacementTest, ReplacedFileKeepsItsModeAndOwnerAndNothingElseIsLeft)
{
    std::string out = Make("out.bmp", "earlier");
    ASSERT_EQ(::chmod(out.c_str(), 0640), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(out.c_str(), kNobody, kNobody), 0);
    }
    const struct stat before = StatOf(out);

    Replace(out, "the new bytes");
    EXPECT_EQ(ContentOf(out), "the new bytes");
    const struct stat after = StatOf(out);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not beside";
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string> { "out.bmp" });
}

TEST_F(ReplacementTest, NewFileHasTheModeOfAnyNewFile)
{
    const mode_t mask = ::umask(022);
    Replace(dir.File("new.ico"), "new");
    ::umask(mask);
    EXPECT_EQ(StatOf(dir.File("new.ico")).st_mode & 07777, 0644u);
    EXPECT_EQ(ContentOf(dir.File("new.ico")), "new");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string> { "new.ico" });
}

TEST_F(ReplacementTest, SymbolicLinkKeepsPointingAtItsTargetWhichIsReplaced)
{
    fs::create_directory(dir.File("real"));
    std::string target = Make("real/strip.bmp", "earlier");
    ASSERT_EQ(::symlink("real/strip.bmp", dir.File("link.bmp").c_str()), 0);
    // A link to a link that points nowhere yet: the file is made where it ends.
    ASSERT_EQ(::symlink("link-to-nothing.bmp", dir.File("chain.bmp").c_str()), 0);
    ASSERT_EQ(::symlink("real/absent.bmp", dir.File("link-to-nothing.bmp").c_str()), 0);

    Replace(dir.File("link.bmp"), "through the link");
    Replace(dir.File("chain.bmp"), "made at the end");
    EXPECT_TRUE(fs::is_symlink(dir.File("link.bmp")));
    EXPECT_EQ(ContentOf(target), "through the link");
    EXPECT_EQ(ContentOf(dir.File("real/absent.bmp")), "made at the end");
    EXPECT_EQ(Names(dir.File("real")), (std::vector<std::string> { "absent.bmp", "strip.bmp" }));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string> { "chain.bmp", "link-to-nothing.bmp", "link.bmp", "real" }));
}

// As editors that save by renaming do: the name given gets the new file,
// another name of the earlier one keeps what it had.
TEST_F(ReplacementTest, OtherHardLinksKeepTheEarlierBytes)
{
    std::string out = Make("out.ico", "earlier");
    ASSERT_EQ(::link(out.c_str(), dir.File("other-name.ico").c_str()), 0);
    Replace(out, "new");
    EXPECT_EQ(ContentOf(out), "new");
    EXPECT_EQ(ContentOf(dir.File("other-name.ico")), "earlier");
}

TEST_F(ReplacementTest, UncommittedItLeavesTheNameAsItWasAndHeldMeanwhile)
{
    std::string out = Make("out.bmp", "earlier");
    std::string fresh = dir.File("fresh.bmp");
    {
        ReplacementFile replacing, creating;
        ASSERT_TRUE(replacing.Open(out.c_str()));
        ASSERT_TRUE(creating.Open(fresh.c_str()));
        replacing.Write("partial", 7);
        creating.Write("partial", 7);

        // Held: no other opener, and no second replacement, gets it.
        CFile other;
        EXPECT_FALSE(other.Open(out.c_str(), CFile::modeRead));
        ReplacementFile second;
        EXPECT_FALSE(second.Open(out.c_str()));

        // The temporaries, recognisably ours, and nothing at the new name.
        const std::regex ours(R"(\.(out|fresh)\.bmp\.quintaro-[A-Za-z0-9]{6})");
        std::vector<std::string> names = Names(dir.Path());
        ASSERT_EQ(names.size(), 3u);
        EXPECT_TRUE(std::regex_match(names[0], ours)) << names[0];
        EXPECT_TRUE(std::regex_match(names[1], ours)) << names[1];
        EXPECT_EQ(names[2], "out.bmp");
    }
    EXPECT_EQ(ContentOf(out), "earlier");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string> { "out.bmp" });
}

// Runs `check` as a user without root's rights: in a child process that
// gives them up when the tests run as root. Its expectations count there.
void AsOrdinaryUser(const std::function<void()>& check)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        if (dropped)
            check();
        ::_exit(!dropped ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the expectations of the ordinary user failed (see above)";
}

// Where a file may be written but nothing made beside it, the replacement
// is refused rather than the file written in place, where a failure would
// cost it.
TEST_F(ReplacementTest, RefusedForAReadOnlyFileAndAFolderWhereNothingCanBeMade)
{
    fs::create_directory(dir.File("closed"));
    std::string readOnly = Make("read-only.bmp", "kept");
    std::string inClosed = Make("closed/writable.bmp", "kept");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(inClosed.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.File("closed").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    if (::geteuid() == 0) {
        for (const std::string& path : { dir.Path().string(), dir.File("closed"), readOnly, inClosed })
            ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }

    AsOrdinaryUser([&] {
        for (const std::string& name : { readOnly, inClosed }) {
            ReplacementFile file;
            CFileException error(CFileException::none, 0, "");
            EXPECT_FALSE(file.Open(name.c_str(), &error)) << name;
            EXPECT_EQ(error.m_cause, CFileException::accessDenied) << name;
        }
    });
    ASSERT_EQ(::chmod(dir.File("closed").c_str(), 0755), 0);
    EXPECT_EQ(ContentOf(readOnly), "kept");
    EXPECT_EQ(ContentOf(inClosed), "kept");
    EXPECT_EQ(Names(dir.File("closed")), std::vector<std::string> { "writable.bmp" });
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string> { "closed", "read-only.bmp" }));
}

} // namespace
