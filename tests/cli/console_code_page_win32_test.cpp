// At a console, names in every script are shown as they are, the
// overwrite question names the file and takes the typed answer, and the
// user's console code page is back once the command line has ended.
// Without the drawing part of <windows.h>, as the library builder's
// records have the names of its bitmap headers.
#include "platform/core/win_types.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A console of this test program's own, with a code page that cannot show
// the name (the United States' OEM page), for the command line to share.
class OwnConsole {
public:
    OwnConsole()
    {
        ::FreeConsole();
        m_made = ::AllocConsole() != FALSE;
        ::SetConsoleOutputCP(437);
        ::SetConsoleCP(437);
    }
    ~OwnConsole() { ::FreeConsole(); }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;
    bool Made() const { return m_made; }

    // What the console shows, row after row, as UTF-16.
    static std::wstring Screen()
    {
        HANDLE output = ::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info {};
        ::GetConsoleScreenBufferInfo(output, &info);
        DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
        std::wstring screen(cells, L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(output, screen.data(), cells, COORD { 0, 0 }, &read);
        ::CloseHandle(output);
        screen.resize(read);
        return screen;
    }

    // Keys as the user types them, waiting in the console's input.
    static void Type(const std::wstring& keys)
    {
        HANDLE input = ::CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        std::vector<INPUT_RECORD> records;
        for (wchar_t key : keys) {
            INPUT_RECORD record {};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.uChar.UnicodeChar = key;
            record.Event.KeyEvent.wVirtualKeyCode = key == L'\r' ? VK_RETURN : static_cast<WORD>(::VkKeyScanW(key) & 0xFF);
            record.Event.KeyEvent.bKeyDown = TRUE;
            records.push_back(record);
            record.Event.KeyEvent.bKeyDown = FALSE;
            records.push_back(record);
        }
        DWORD written = 0;
        ::WriteConsoleInputW(input, records.data(), static_cast<DWORD>(records.size()), &written);
        ::CloseHandle(input);
    }

private:
    bool m_made = false;
};

// Runs the command line on the console and waits for it; its exit status.
DWORD RunOnConsole(const std::wstring& commandLine)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    std::wstring line = commandLine;
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 255;
    DWORD status = 255;
    if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

TEST(ConsoleCodePage, ANameIsShownAsItIsAndTheUsersCodePageComesBack)
{
    TempDir dir;
    // Greek, Japanese and an emoji (two UTF-16 units, four UTF-8 bytes).
    // Joined as bytes: a path of the standard library would convert the
    // name through another code page.
    std::wstring missing = Wide(dir.Path().string() + "\\" + "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac-\u30a2\u30a4\u30b3\u30f3 \U0001F600.ico");
    OwnConsole console;
    ASSERT_TRUE(console.Made());

    DWORD status = RunOnConsole(L"\"" + Wide(QUINTARO_CLI) + L"\" info \"" + missing + L"\"");
    EXPECT_EQ(status, 1u);
    std::wstring screen = OwnConsole::Screen();
    EXPECT_NE(screen.find(L"...Error opening file " + missing + L"."), std::wstring::npos)
        << "the console shows: " << testing::PrintToString(screen);
    EXPECT_EQ(::GetConsoleOutputCP(), 437u);
    EXPECT_EQ(::GetConsoleCP(), 437u);
}

// The overwrite question names the file as it is, and the answer typed at
// the console is read.
TEST(ConsoleCodePage, TheOverwriteQuestionNamesTheFileAndTakesTheAnswer)
{
    TempDir dir;
    std::string library = dir.Path().string() + "\\\u0437\u043d\u0430\u0447\u043a\u0438.ico";
    std::string strip = dir.Path().string() + "\\\u30a2\u30a4\u30b3\u30f3 \U0001F600.bmp";
    LibraryBuilder().Icons({ IconSpec {} }).Build().Save(library);
    WriteFileBytes(strip, std::vector<std::uint8_t> { 'o', 'l', 'd' });
    OwnConsole console;
    ASSERT_TRUE(console.Made());

    OwnConsole::Type(L"y\r");
    DWORD status = RunOnConsole(L"\"" + Wide(QUINTARO_CLI) + L"\" to-bmp \"" + Wide(library) + L"\" \"" + Wide(strip) + L"\"");
    EXPECT_EQ(status, 0u);
    std::wstring screen = OwnConsole::Screen();
    EXPECT_NE(screen.find(L"Output file " + Wide(strip) + L" already exists."), std::wstring::npos)
        << testing::PrintToString(screen);
    EXPECT_NE(screen.find(L"Conversion complete."), std::wstring::npos) << testing::PrintToString(screen);
    EXPECT_GT(ReadFileBytes(strip).size(), 3u) << "the answer Yes did not replace the strip";
}

} // namespace
