// The exclusive hold on Windows, against other openers that use CreateFileA
// as any program does, and the system's error codes as causes.
#include "platform/core/file.h"
#include "platform/core/native_file.h"
#include "tests/platform_core/file_test_fixture.h"

#include <windows.h>

namespace {

// Another opener's handle, asking for the most sharing it can.
class OtherOpener {
public:
    // The widest share mode means a refusal can only come from a narrower hold by another opener;
    // GetLastError is read at once, before any other call can change it.
    explicit OtherOpener(const std::string& path)
        : m_handle(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
        , m_error(::GetLastError())
    {
    }
    // Only a valid handle is closed, because a failed open leaves INVALID_HANDLE_VALUE.
    ~OtherOpener()
    {
        if (Holds())
            ::CloseHandle(m_handle);
    }
    // Copying is deleted so that one handle is never closed twice.
    OtherOpener(const OtherOpener&) = delete;
    OtherOpener& operator=(const OtherOpener&) = delete;

    bool Holds() const { return m_handle != INVALID_HANDLE_VALUE; }
    DWORD Error() const { return m_error; }

private:
    HANDLE m_handle;
    // The tests read m_error only when Holds() is false.
    DWORD m_error;
};

// Although the other opener shares everything, CFile is refused with sharingViolation in both
// modes, and the create attempt leaves "kept" uncut.
TEST_F(FileTest, FileHeldByAnotherOpenerIsRefusedAndNeverCut)
{
    std::string path = Make("shared.ico", "kept");
    {
        OtherOpener other(path);
        ASSERT_TRUE(other.Holds());
        CFile file;
        CFileException error(CFileException::none, 0, "");
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    }
    EXPECT_EQ(ContentOf(path), "kept");
    CFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead));
}

// While CFile holds the file, even an opener that shares everything gets ERROR_SHARING_VIOLATION,
// so CFile's hold allows no reading by others; once it closes, the same opener succeeds.
TEST_F(FileTest, OtherOpenersAreRefusedWhileWeHoldTheFile)
{
    std::string path = Make("ours.ico", "x");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    {
        OtherOpener other(path);
        EXPECT_FALSE(other.Holds());
        EXPECT_EQ(other.Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    file.Close();
    OtherOpener after(path);
    EXPECT_TRUE(after.Holds());
}

// The device names NUL and CON are refused in read mode, and the object is left closed after each
// attempt.
TEST_F(FileTest, ConsoleAndNullDeviceAreNotFiles)
{
    for (const char* name : { "NUL", "CON" }) {
        SCOPED_TRACE(name);
        CFile file;
        CFileException error(CFileException::none, 0, "");
        EXPECT_FALSE(file.Open(name, CFile::modeRead, &error));
        EXPECT_FALSE(file.IsOpen());
    }
}

// Several codes can share one cause, such as ERROR_PATH_NOT_FOUND and ERROR_INVALID_NAME both
// giving badPath, and ERROR_NOT_SUPPORTED, which has no cause of its own in this table, gives
// genericException.
TEST(Win32ErrorCauseTest, SystemCodesBecomeTheirCauses)
{
    struct Case {
        DWORD code;
        CFileException::Cause cause;
    };
    const Case cases[] = {
        { ERROR_FILE_NOT_FOUND, CFileException::fileNotFound },
        { ERROR_PATH_NOT_FOUND, CFileException::badPath },
        { ERROR_INVALID_NAME, CFileException::badPath },
        { ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles },
        { ERROR_ACCESS_DENIED, CFileException::accessDenied },
        { ERROR_INVALID_HANDLE, CFileException::invalidFile },
        { ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir },
        { ERROR_CANNOT_MAKE, CFileException::directoryFull },
        { ERROR_NEGATIVE_SEEK, CFileException::badSeek },
        { ERROR_CRC, CFileException::hardIO },
        { ERROR_SHARING_VIOLATION, CFileException::sharingViolation },
        { ERROR_LOCK_VIOLATION, CFileException::lockViolation },
        { ERROR_DISK_FULL, CFileException::diskFull },
        { ERROR_HANDLE_EOF, CFileException::endOfFile },
        { ERROR_NOT_SUPPORTED, CFileException::genericException },
    };
    // CauseOf takes an int, so each DWORD is cast; the code in the message names the row that
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(native_file::CauseOf(static_cast<int>(c.code)), c.cause) << "code " << c.code;
}

} // namespace
