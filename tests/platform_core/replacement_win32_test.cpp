// A replacement on Windows: the existing file held with share mode 0 while
// the new one is written beside it, nothing of it left unless committed,
// and a commit through ReplaceFileA (an existing file) or MoveFileExA (none).
#include "platform/core/replacement_file.h"
#include "tests/platform_core/file_test_fixture.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace {

// Sorting lets the tests compare against fixed vectors and expect the dot-prefixed temporary
// before "out.bmp", since '.' sorts before 'o'.
std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The opener asks for the widest sharing, so false means someone holds the file with a share mode
// that shuts readers out.
bool OthersCanOpen(const std::string& path)
{
    HANDLE other = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(other);
    return true;
}

// While open, the replacement holds out.bmp and writes a dot-prefixed temporary beside it;
// destroyed without Commit, it leaves no temporary, and the file keeps "earlier".
TEST_F(FileTest, ReplacementHoldsTheOutputWritesBesideItAndLeavesNothingUncommitted)
{
    std::string out = Make("out.bmp", "earlier");
    {
        ReplacementFile file;
        ASSERT_TRUE(file.Open(out.c_str()));
        file.Write("partial", 7);
        EXPECT_FALSE(OthersCanOpen(out));
        std::vector<std::string> names = Names(dir.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(\.out\.bmp\.quintaro-[A-Za-z0-9]{6})"))) << names[0];
    }
    EXPECT_EQ(ContentOf(out), "earlier");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string> { "out.bmp" });
}

// A commit over an existing name, and another over a name that does not exist yet; the first hold
// is released by the commit itself, while the object is still alive.
TEST_F(FileTest, CommittedReplacementTakesTheNameOfAnExistingFileOrANewOne)
{
    std::string out = Make("out.ico", "earlier");
    {
        ReplacementFile file;
        ASSERT_TRUE(file.Open(out.c_str()));
        file.Write("new bytes", 9);
        file.Commit();
        EXPECT_TRUE(OthersCanOpen(out)) << "let go once committed";
    }
    EXPECT_EQ(ContentOf(out), "new bytes");

    ReplacementFile fresh;
    ASSERT_TRUE(fresh.Open(dir.File("new.ico").c_str()));
    fresh.Write("made", 4);
    fresh.Commit();
    EXPECT_EQ(ContentOf(dir.File("new.ico")), "made");
    // After both commits only the two committed names remain, with no temporary left beside
    // either.
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string> { "new.ico", "out.ico" }));
}

} // namespace
