// File names in every script, as users name their folders and libraries:
// they reach the files, come back in every message byte for byte, and are
// never turned into '?'. On Windows the programs' manifest makes UTF-8
// their code page, and so this test program's.
#include "tests/cli/process_runner.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

struct NamedPlace {
    const char* script;
    const char* folder;
    const char* stem;
};

// Folders and stems in UTF-8; the emoji takes four bytes, and the last stem
// has spaces and ends in a dot before its extension.
const NamedPlace kPlaces[] = {
    { "GreekAndJapanese", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac-\u30a2\u30a4\u30b3\u30f3" },
    { "Cyrillic", "\u0410\u043d\u043d\u0430", "\u0437\u043d\u0430\u0447\u043a\u0438" },
    { "Japanese", "\u65e5\u672c\u8a9e", "\u30a2\u30a4\u30b3\u30f3\u96c6" },
    { "Emoji", "emoji \U0001F600", "icons \U0001F3A8" },
    { "SpacesAndTrailingDot", "my icons", "draft v2." },
};

void PrintTo(const NamedPlace& place, std::ostream* out) { *out << place.script; }

class NamesInEveryScriptTest : public testing::TestWithParam<NamedPlace> {
protected:
    void SetUp() override
    {
        std::string folder = Inside(GetParam().folder);
        std::filesystem::create_directory(std::u8string(folder.begin(), folder.end()));
        m_library.Save(Name(".ico"));
    }

    // A file of the place's folder: its stem with `suffix`.
    std::string Name(const std::string& suffix) const
    {
        return Inside(std::string(GetParam().folder) + "/" + GetParam().stem + suffix);
    }

    // `name` in the test's folder, byte for byte: a path of the standard
    // library would convert it through another code page on Windows.
    std::string Inside(const std::string& name) const { return m_dir.Path().string() + "/" + name; }

    TempDir m_dir;
    LibraryImage m_library = LibraryBuilder().Icons({ IconSpec {}, IconSpec { .width = 24, .height = 8, .pixelSeed = 3 } }).Build();
};

TEST_P(NamesInEveryScriptTest, RoundTripGivesTheLibraryBackByteForByte)
{
    ProcessResult toBmp = RunCli({ "to-bmp", Name(".ico"), Name(".bmp") });
    EXPECT_EQ(toBmp.exitStatus, 0) << toBmp.err;
    EXPECT_EQ(toBmp.out, "Conversion complete.\nquintaro-cli: " + Name(".bmp") + ": written\n");

    ProcessResult toIco = RunCli({ "to-ico", Name(".bmp"), Name(".ico"), Name(" back.ico") });
    EXPECT_EQ(toIco.exitStatus, 0) << toIco.err;
    EXPECT_EQ(ReadFileBytes(Name(" back.ico")), m_library.bytes);
}

TEST_P(NamesInEveryScriptTest, InfoAndDiffPrintTheNamesAsTheyAre)
{
    ProcessResult info = RunCli({ "info", Name(".ico") });
    EXPECT_EQ(info.exitStatus, 0) << info.err;
    EXPECT_EQ(info.out.substr(0, info.out.find('\n') + 1), "Library: " + Name(".ico") + "\n");

    ASSERT_EQ(RunCli({ "to-bmp", Name(".ico"), Name(".bmp") }).exitStatus, 0);
    ProcessResult diff = RunCli({ "diff", Name(".bmp"), Name(".ico") });
    EXPECT_EQ(diff.exitStatus, 0) << diff.err;
    EXPECT_EQ(diff.out.substr(0, diff.out.find('\n') + 1), "Strip: " + Name(".bmp") + "\n");
    EXPECT_NE(diff.out.find("icon 2: 0 pixels changed\n"), std::string::npos) << diff.out;
}

TEST_P(NamesInEveryScriptTest, MessagesCarryTheNameAsTyped)
{
    ProcessResult missing = RunCli({ "to-bmp", Name(" missing.ico"), Name(".bmp") });
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err.substr(0, missing.err.find("quintaro-cli: ")),
        "\n...Error opening file " + Name(" missing.ico") + ".\n");
    EXPECT_NE(missing.err.find("quintaro-cli: " + Name(" missing.ico") + ": "), std::string::npos) << missing.err;

    ASSERT_EQ(RunCli({ "to-bmp", Name(".ico"), Name(".bmp") }).exitStatus, 0);
    ProcessResult declined = RunCli({ "to-bmp", "--no", Name(".ico"), Name(".bmp") });
    EXPECT_EQ(declined.exitStatus, 3); // declined
    EXPECT_EQ(declined.err, "Output file " + Name(".bmp") + " already exists. Overwrite? No (--no).\n");
}

INSTANTIATE_TEST_SUITE_P(Scripts, NamesInEveryScriptTest, testing::ValuesIn(kPlaces),
    [](const testing::TestParamInfo<NamedPlace>& info) { return std::string(info.param.script); });

} // namespace
