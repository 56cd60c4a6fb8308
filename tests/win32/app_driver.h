// Starts a program and drives its windows from outside, the way a user's
// clicks and typing reach them: through the system's window messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AppDriver {
public:
    explicit AppDriver(const std::string& executable);
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }

    // The first visible top-level window of the program with this caption
    // that is not in `except`; nullptr after the time is up.
    HWND WaitForWindow(const std::string& caption, const std::vector<HWND>& except = {}, DWORD milliseconds = 20000);
    // The box of this program with `caption` other than `dialog`, answered
    // with OK; its text, or "(no box)" when none came.
    std::string AnswerBox(const std::string& caption, HWND dialog);
    // Waits until `window` is gone; false when it stays.
    bool WaitForWindowGone(HWND window, DWORD milliseconds = 20000);

    static std::string Text(HWND window);
    // The texts of the window's static controls, in order, joined by "\n".
    static std::string StaticTexts(HWND window);
    static void SetText(HWND dialog, int id, const std::string& text);
    // A click on the button, without waiting for what it starts (a modal
    // box, for one).
    static void Click(HWND dialog, int id);
    static bool IsChecked(HWND dialog, int id);
    // The first visible edit among the window's controls, at any depth.
    static HWND FirstEdit(HWND window);
    static bool IsEnabled(HWND dialog, int id);
    // A key pressed and released as the keyboard sends it: through the
    // system's input queue, to `window` made the foreground window.
    static void PressKey(HWND window, UINT key);
    // A real left click through the system's input queue, near the start
    // of `control` (a box over the dialog may hide the middle of an edit).
    static void ClickWithMouse(HWND control);
    // Types `text` (UTF-8) as the system's Unicode input delivers it, one
    // UTF-16 unit a key, into whatever has the focus.
    static void Type(const std::string& text);
    // Selects all of the focused edit's text with Home and Shift+End, so
    // that what is typed next replaces it.
    static void SelectLine();
    // The window with the keyboard focus in the thread of `window`.
    static HWND FocusOf(HWND window);

    // The program's exit status; STILL_ACTIVE when it does not end in time.
    DWORD WaitForExit(DWORD milliseconds = 20000);

private:
    PROCESS_INFORMATION m_process {};
};

// `name` as a Windows program names it: a Unix name (a build's own, under
// Wine) on drive Z:, which holds the Unix root.
std::string WindowsName(const std::string& name);

// A file's bytes once nobody holds it: the program holds its files
// exclusively until its command returns, a little after its box is
// answered, so a refused read is tried again for a while.
std::vector<std::uint8_t> ReadWhenFree(const std::string& name);

// Runs `step` until it answers true or the time is up.
bool WaitUntil(const std::function<bool()>& step, DWORD milliseconds);
