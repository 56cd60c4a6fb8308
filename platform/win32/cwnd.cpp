#include <windows.h>

#include "platform/window/cwnd.h"
#include "platform/core/application_title.h"
#include "platform/win32/icon_from_xpm.h"
#include "platform/win32/window_registry.h"
#include "platform/window/cmenu.h"

#include <vector>

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

CWnd* CWnd::FromHandle(HWND window) { return window ? window_registry::Find(window) : nullptr; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    // A resource icon is loaded at the system's large size; as the
    // window's small icon (title bar, task switcher) it is the resource's
    // own image for the small size, as Windows' loading of a resource icon
    // at that size would give, rather than the large one shrunk.
    if (message == WM_SETICON && wParam == ICON_SMALL)
        lParam = reinterpret_cast<LPARAM>(ResourceIconOfSize(reinterpret_cast<HICON>(lParam), ::GetSystemMetrics(SM_CXSMICON)));
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? ::DefWindowProcA(m_hWnd, message, wParam, lParam) : 0;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    HWND control = m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
    return control ? window_registry::ControlObject(m_hWnd, control) : nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) { return m_hWnd ? ::EnableWindow(m_hWnd, enable) : FALSE; }
BOOL CWnd::IsWindowEnabled() const { return m_hWnd && ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return m_hWnd && ::IsWindowVisible(m_hWnd); }

void CWnd::SetWindowText(const char* text)
{
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, text ? text : "");
}

void CWnd::GetWindowText(CString& text) const
{
    text.clear();
    if (!m_hWnd)
        return;
    int length = ::GetWindowTextLengthA(m_hWnd);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    int got = ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    text.assign(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

BOOL CWnd::IsIconic() const { return m_hWnd && ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = RECT {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, rect);
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    if (!m_hWnd)
        return nullptr;
    HMENU menu = ::GetSystemMenu(m_hWnd, revert);
    if (revert) {
        window_registry::SystemMenu(m_hWnd, nullptr) = CMenu();
        return nullptr;
    }
    return &window_registry::SystemMenu(m_hWnd, menu);
}

