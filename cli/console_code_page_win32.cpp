#include "cli/console_code_page.h"

#include <windows.h>

#include <io.h>

#include <string>

namespace {

// The user's code pages, 0 while none was changed. A console control
// handler runs on a thread of its own, so they are atomics.
volatile LONG g_savedOutput = 0;
volatile LONG g_savedInput = 0;

void RestoreCodePages()
{
    if (UINT output = static_cast<UINT>(::InterlockedExchange(&g_savedOutput, 0)))
        ::SetConsoleOutputCP(output);
    if (UINT input = static_cast<UINT>(::InterlockedExchange(&g_savedInput, 0)))
        ::SetConsoleCP(input);
}

// Ctrl+C, Ctrl+Break and closing the console end the program without
// running its destructors: put the code pages back first. FALSE lets the
// default handler end the program as usual.
BOOL WINAPI RestoreOnControlEvent(DWORD)
{
    RestoreCodePages();
    return FALSE;
}

} // namespace

ScopedUtf8Console::ScopedUtf8Console()
{
    // Without a console both return 0, and nothing is changed.
    UINT output = ::GetConsoleOutputCP();
    UINT input = ::GetConsoleCP();
    if (output == 0 || input == 0)
        return;
    ::InterlockedExchange(&g_savedOutput, static_cast<LONG>(output));
    ::InterlockedExchange(&g_savedInput, static_cast<LONG>(input));
    ::SetConsoleCtrlHandler(RestoreOnControlEvent, TRUE);
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
}

ScopedUtf8Console::~ScopedUtf8Console()
{
    RestoreCodePages();
    ::SetConsoleCtrlHandler(RestoreOnControlEvent, FALSE);
}

// A console takes UTF-16 whole; a file or a pipe takes the bytes.
void WriteText(std::FILE* stream, std::string_view text)
{
    auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode) || text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stream);
        return;
    }
    int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size);
    std::fflush(stream);
    DWORD written = 0;
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(length), &written, nullptr);
}
