/*
 * Drives a separate Windows process running the program from a test: it starts the executable,
 * finds its visible top-level windows by caption, reads and sets control texts, clicks, and sends
 * keys and mouse input through the system input queue. Window searches use EnumWindows and
 * EnumChildWindows callbacks, which get their state as a struct or string cast through the LPARAM.
 * Every wait polls through WaitUntil, every 50 ms, until a time limit. The destructor terminates
 * the process if it is still running, so a test that fails midway leaves no program behind.
 */
#include "tests/win32/app_driver.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

// The step runs before the clock is checked, so a step that is already true returns true even with
// a limit of 0. The subtraction is on unsigned DWORDs, so it stays correct when GetTickCount
// wraps.
bool WaitUntil(const std::function<bool()>& step, DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    while (!step()) {
        if (::GetTickCount() - start > milliseconds)
            return false;
        ::Sleep(50);
    }
    return true;
}

// Only absolute POSIX paths change: they get a Z: drive and backslashes, so "/tmp/a.bmp" becomes
// "Z:\tmp\a.bmp". Empty and relative names come back unchanged.
std::string WindowsName(const std::string& name)
{
    if (name.empty() || name[0] != '/')
        return name;
    std::string windows = "Z:" + name;
    for (char& c : windows)
        if (c == '/')
            c = '\\';
    return windows;
}

AppDriver::AppDriver(const std::string& executable)
{
    STARTUPINFOA startup {};
    startup.cb = sizeof(startup);
    // The quotes keep an executable path with spaces as one argument. CreateProcessA may write
    // into the command-line buffer, so it gets the string's writable data() rather than a literal.
    std::string commandLine = "\"" + executable + "\"";
    // On failure the process info is zeroed, so no stale handle is kept. On success the
    // constructor waits up to 20 s until the program waits for input.
    if (!::CreateProcessA(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process))
        m_process = {};
    else
        ::WaitForInputIdle(m_process.hProcess, 20000);
}

AppDriver::~AppDriver()
{
    if (!Started())
        return;
    // The process is terminated only if it is still running, and the wait after that is capped at
    // 5 s. Both handles are closed either way.
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, 5000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

namespace {

// Carries MatchWindow's inputs and its result through the LPARAM. found stays null until a window
// matches.
struct WindowSearch {
    DWORD processId;
    const std::string* caption;
    const std::vector<HWND>* except;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    // Returning TRUE goes on to the next window. Only a visible window of the same process, with
    // exactly the caption and not in the except list, ends the search with FALSE.
    if (owner != search->processId || !::IsWindowVisible(window) || AppDriver::Text(window) != *search->caption)
        return TRUE;
    for (HWND excluded : *search->except)
        if (excluded == window)
            return TRUE;
    search->found = window;
    return FALSE;
}

// Static children with empty text are skipped, and the class name is compared without regard to
// case. Texts are joined with newlines, so labels "A" and "B" give "A\nB".
BOOL CALLBACK CollectStatic(HWND window, LPARAM data)
{
    char className[32] = {};
    ::GetClassNameA(window, className, sizeof(className));
    std::string text = AppDriver::Text(window);
    if (::lstrcmpiA(className, "Static") == 0 && !text.empty()) {
        auto* texts = reinterpret_cast<std::string*>(data);
        *texts += (texts->empty() ? "" : "\n") + text;
    }
    return TRUE;
}

// Stops at the first visible Edit in enumeration order. EnumChildWindows also visits
// grandchildren.
BOOL CALLBACK FindEdit(HWND window, LPARAM data)
{
    char className[32] = {};
    ::GetClassNameA(window, className, sizeof(className));
    if (::lstrcmpiA(className, "Edit") != 0 || !::IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

} // namespace

HWND AppDriver::FirstEdit(HWND window)
{
    HWND edit = nullptr;
    ::EnumChildWindows(window, FindEdit, reinterpret_cast<LPARAM>(&edit));
    return edit;
}

// Returns null if no window matches within the time limit. except lets a caller skip a window that
// has the same caption, such as the dialog that owns a box.
HWND AppDriver::WaitForWindow(const std::string& caption, const std::vector<HWND>& except, DWORD milliseconds)
{
    WindowSearch search { m_process.dwProcessId, &caption, &except, nullptr };
    WaitUntil([&] {
        ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, milliseconds);
    return search.found;
}

bool AppDriver::WaitForWindowGone(HWND window, DWORD milliseconds)
{
    return WaitUntil([&] { return !::IsWindow(window) || !::IsWindowVisible(window); }, milliseconds);
}

// The dialog is excluded because a box can carry the dialog's caption. The box's static texts are
// read before OK closes it, and "(no box)" comes back if no box appears.
std::string AppDriver::AnswerBox(const std::string& caption, HWND dialog)
{
    HWND box = WaitForWindow(caption, { dialog });
    if (!box)
        return "(no box)";
    std::string text = StaticTexts(box);
    Click(box, IDOK);
    EXPECT_TRUE(WaitForWindowGone(box));
    return text;
}

std::string AppDriver::Text(HWND window)
{
    // WM_GETTEXT, so that the text of another program's control arrives too.
    LRESULT size = ::SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // One extra char holds the terminating null, and a negative length is treated as 0.
    std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
    LRESULT length = ::SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The length WM_GETTEXT returns leaves out the null.
    return std::string(text.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

std::string AppDriver::StaticTexts(HWND window)
{
    std::string texts;
    ::EnumChildWindows(window, CollectStatic, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

void AppDriver::SetText(HWND dialog, int id, const std::string& text)
{
    ::SendMessageA(::GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Posted rather than sent, so the test is not blocked when the click opens a modal box in the
// other program.
void AppDriver::Click(HWND dialog, int id) { ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

bool AppDriver::IsChecked(HWND dialog, int id)
{
    return ::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool AppDriver::IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

// Sends a press and a release of the same virtual key, with the scan code mapped from it, after
// bringing the window to the foreground.
void AppDriver::PressKey(HWND window, UINT key)
{
    ::SetForegroundWindow(window);
    INPUT strokes[2] {};
    for (INPUT& stroke : strokes) {
        stroke.type = INPUT_KEYBOARD;
        stroke.ki.wVk = static_cast<WORD>(key);
        stroke.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    }
    strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, strokes, sizeof(INPUT));
}

namespace {

// A nonzero character goes into wScan as a UTF-16 unit, as KEYEVENTF_UNICODE expects. Otherwise
// the scan code is mapped from the virtual key.
INPUT KeyStroke(WORD key, WORD character, DWORD flags)
{
    INPUT stroke {};
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = key;
    stroke.ki.wScan = character ? character : static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    stroke.ki.dwFlags = flags;
    return stroke;
}

} // namespace

void AppDriver::ClickWithMouse(HWND control)
{
    RECT place {};
    ::GetWindowRect(control, &place);
    // The point is 8 px into the control, or half the width of a narrower one, at its vertical
    // middle.
    int x = place.left + std::min<LONG>(8, (place.right - place.left) / 2);
    int y = (place.top + place.bottom) / 2;
    // Absolute positions run from 0 to 65535 across the primary screen.
    int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT clicks[3] {};
    for (INPUT& click : clicks) {
        click.type = INPUT_MOUSE;
        // Maps pixels to the 0 to 65535 range, with rounding. For a screen 1920 wide, x = 960
        // gives (960*65535+960)/1919 = 32785.
        click.mi.dx = (x * 65535 + width / 2) / std::max(width - 1, 1);
        click.mi.dy = (y * 65535 + height / 2) / std::max(height - 1, 1);
        click.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
    }
    clicks[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    clicks[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    clicks[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    ::SendInput(3, clicks, sizeof(INPUT));
}

void AppDriver::Type(const std::string& text)
{
    // UTF-8 never needs more UTF-16 units than it has bytes, so text.size() is enough room. A
    // failed conversion returns 0, and then nothing is typed.
    std::wstring wide(text.size(), L'\0');
    int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(length, 0)));
    std::vector<INPUT> strokes;
    for (wchar_t unit : wide) {
        // Each UTF-16 unit is pressed and released on its own, so a character outside the BMP goes
        // as its two surrogates.
        strokes.push_back(KeyStroke(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE));
        strokes.push_back(KeyStroke(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    ::SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

void AppDriver::SelectLine()
{
    // Shift is held from before End until after it, so the selection runs from the line's start to
    // its end.
    INPUT strokes[] = {
        KeyStroke(VK_HOME, 0, 0), KeyStroke(VK_HOME, 0, KEYEVENTF_KEYUP),
        KeyStroke(VK_SHIFT, 0, 0), KeyStroke(VK_END, 0, 0), KeyStroke(VK_END, 0, KEYEVENTF_KEYUP),
        KeyStroke(VK_SHIFT, 0, KEYEVENTF_KEYUP),
    };
    ::SendInput(static_cast<UINT>(std::size(strokes)), strokes, sizeof(INPUT));
}

HWND AppDriver::FocusOf(HWND window)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof(info);
    // Returns the focus of the window's GUI thread, or null when the thread's info cannot be read.
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// Retries for as long as reading throws, for example while the file does not exist yet or the
// program still holds it. After 10 s it returns whatever was last read, which is empty if no read
// succeeded.
std::vector<std::uint8_t> ReadWhenFree(const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    WaitUntil([&] {
        try {
            bytes = ReadFileBytes(name);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }, 10000);
    return bytes;
}

DWORD AppDriver::WaitForExit(DWORD milliseconds)
{
    // STILL_ACTIVE comes back both when the process has not exited within the time limit and when
    // it never started.
    DWORD status = STILL_ACTIVE;
    if (Started() && ::WaitForSingleObject(m_process.hProcess, milliseconds) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(m_process.hProcess, &status);
    return status;
}
