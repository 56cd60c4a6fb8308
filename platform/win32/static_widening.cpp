/*
 * Walks a dialog's child windows, picks the Static controls that draw text, measures each one's
 * text on a single line in its own font, and widens any control whose client area is narrower. The
 * left edge, the height and the existing border are kept.
 */
#include <windows.h>

#include "platform/win32/static_widening.h"

#include <string>

namespace {

// Icon, bitmap and frame statics have other style types and are skipped, so only text kinds are
// measured.
bool IsTextStatic(HWND control)
{
    // Sixteen characters hold "Static"; a longer class name is cut short and then never compares
    // equal.
    wchar_t className[16] = {};
    ::GetClassNameW(control, className, 16);
    if (::lstrcmpiW(className, L"Static") != 0)
        return false;
    LONG_PTR kind = ::GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE;
}

std::wstring TextOf(HWND control)
{
    int length = ::GetWindowTextLengthW(control);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // GetWindowTextW may copy fewer characters than the reported length, so the string is cut to
    // the count it returns, which also drops the terminator's slot.
    text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), length + 1)));
    return text;
}

// The width the text takes on one line in the control's font, as the
// static draws it (an '&' marks a mnemonic unless SS_NOPREFIX).
int TextWidth(HWND control, const std::wstring& text)
{
    HDC dc = ::GetDC(control);
    if (!dc)
        return 0;
    // WM_GETFONT gives null when the control uses the system font; then nothing is selected and
    // the DC's own font measures the text.
    auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    RECT needed {};
    UINT format = DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS;
    if (::GetWindowLongPtrW(control, GWL_STYLE) & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
    if (previous)
        ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return needed.right - needed.left;
}

void WidenToFit(HWND control)
{
    std::wstring text = TextOf(control);
    if (text.empty())
        return;
    RECT client {};
    ::GetClientRect(control, &client);
    int needed = TextWidth(control, text);
    if (needed <= client.right)
        return;
    RECT frame {};
    ::GetWindowRect(control, &frame);
    // For example, a 100-pixel window with a 96-pixel client that needs 130 keeps its 4-pixel
    // border and becomes 134 wide.
    int border = (frame.right - frame.left) - client.right;
    ::SetWindowPos(control, nullptr, 0, 0, needed + border, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void WidenStaticsToFitText(HWND dialog)
{
    for (HWND control = ::GetWindow(dialog, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (IsTextStatic(control))
            WidenToFit(control);
    }
}
