// What Windows reads from the executables before they run: the version
// that Explorer's Properties show, and the application manifest that sets
// the rights asked for, the systems known, the DPI awareness, the code
// page and, for the dialog, the themed common controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Executable {
    const char* path;
    const char* fileName;
    bool showsDialogs;
};

const Executable kExecutables[] = {
    { QUINTARO_DIALOG_EXE, "quintaro.exe", true },
    { QUINTARO_CLI_EXE, "quintaro-cli.exe", false },
};

// A string of the version resource's US English, Unicode block.
std::string VersionString(const std::vector<char>& info, const char* name)
{
    std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(info.data(), query.c_str(), &value, &length) || length == 0)
        return "(none)";
    return static_cast<const char*>(value);
}

std::string Manifest(const char* path)
{
    HMODULE module = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return {};
    std::string text;
    if (HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const char* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
        text.assign(bytes, ::SizeofResource(module, found));
    }
    ::FreeLibrary(module);
    return text;
}

TEST(ExecutableResourcesTest, EachCarriesTheProjectsVersion)
{
    for (const Executable& executable : kExecutables) {
        SCOPED_TRACE(executable.fileName);
        DWORD ignored = 0;
        DWORD size = ::GetFileVersionInfoSizeA(executable.path, &ignored);
        ASSERT_GT(size, 0u);
        std::vector<char> info(size);
        ASSERT_TRUE(::GetFileVersionInfoA(executable.path, 0, size, info.data()));
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
        std::string fixedVersion = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
            + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." + std::to_string(HIWORD(fixed->dwFileVersionLS));
        EXPECT_EQ(fixedVersion, QUINTARO_VERSION);
        EXPECT_EQ(VersionString(info, "ProductVersion"), QUINTARO_VERSION);
        EXPECT_EQ(VersionString(info, "FileVersion"), QUINTARO_VERSION);
        EXPECT_EQ(VersionString(info, "ProductName"), "Quintaro Conversion Utility");
        EXPECT_EQ(VersionString(info, "OriginalFilename"), executable.fileName);
        EXPECT_NE(VersionString(info, "FileDescription"), "(none)");
    }
}

TEST(ExecutableResourcesTest, EachCarriesItsApplicationManifest)
{
    for (const Executable& executable : kExecutables) {
        SCOPED_TRACE(executable.fileName);
        std::string manifest = Manifest(executable.path);
        ASSERT_FALSE(manifest.empty());
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
        // Windows 7 and Windows 10/11, the first and the last entry.
        EXPECT_NE(manifest.find("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"), std::string::npos);
        EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);
        EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
        // Names in every script through the 8-bit entry points, and paths
        // beyond 260 characters where the system allows them.
        EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos);
        EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos);
        bool commonControls = manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos;
        EXPECT_EQ(commonControls, executable.showsDialogs);
    }
}

// The dialog's icon for Explorer and the taskbar, at every size they ask for
// at any DPI (256 is stored as 0).
TEST(ExecutableResourcesTest, TheDialogsIconHoldsEverySizeExplorerAsksFor)
{
    HMODULE module = ::LoadLibraryExA(QUINTARO_DIALOG_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::vector<int> sizes;
    if (HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(128), MAKEINTRESOURCEA(14))) {
        // GRPICONDIR: reserved, type, count; then 14 bytes an entry, the
        // width first.
        const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
        int count = bytes[4] | (bytes[5] << 8);
        for (int i = 0; i < count; ++i)
            sizes.push_back(bytes[6 + 14 * i] == 0 ? 256 : bytes[6 + 14 * i]);
    }
    ::FreeLibrary(module);
    EXPECT_EQ(sizes, (std::vector<int> { 16, 20, 24, 32, 40, 48, 64, 256 }));
}

} // namespace
