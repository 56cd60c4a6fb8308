/*
 * Remakes a dialog's window icons and its icon statics at the size a new DPI calls for. Sizes are
 * the system metrics scaled from the system DPI to the target DPI. Each existing icon goes through
 * ResourceIconOfSize, and only a different, non-null handle replaces the old one.
 */
#include <windows.h>

#include "platform/win32/dpi_icons.h"
#include "platform/win32/icon_from_xpm.h"

namespace {

// The system's DPI, which GetSystemMetrics answers for. (GetSystemMetricsForDpi
// would tie the programs to Windows 10.)
int SystemDpi()
{
    // With no screen DC, or a nonpositive answer, the DPI falls back to 96.
    HDC screen = ::GetDC(nullptr);
    int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// MulDiv rounds the result. A 32-pixel SM_CXICON at system DPI 96 becomes 48 at DPI 144.
int SizeAt(int metric, UINT dpi) { return ::MulDiv(::GetSystemMetrics(metric), static_cast<int>(dpi), SystemDpi()); }

void RenewWindowIcon(HWND window, WPARAM which, int size)
{
    auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, which, 0));
    HICON renewed = icon ? ResourceIconOfSize(icon, size) : nullptr;
    if (renewed && renewed != icon)
        ::SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(renewed));
}

bool IsIconStatic(HWND control)
{
    wchar_t className[16] = {};
    ::GetClassNameW(control, className, 16);
    // Only a Static-class child whose type is SS_ICON counts, and the class-name compare ignores
    // case.
    return ::lstrcmpiW(className, L"Static") == 0 && (::GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

} // namespace

void FollowDpiWithIcons(HWND window, UINT dpi)
{
    RenewWindowIcon(window, ICON_BIG, SizeAt(SM_CXICON, dpi));
    RenewWindowIcon(window, ICON_SMALL, SizeAt(SM_CXSMICON, dpi));
    // Only direct children are visited, and icon statics take the large icon size.
    for (HWND control = ::GetWindow(window, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (!IsIconStatic(control))
            continue;
        auto icon = reinterpret_cast<HICON>(::SendMessageW(control, STM_GETICON, 0, 0));
        HICON renewed = icon ? ResourceIconOfSize(icon, SizeAt(SM_CXICON, dpi)) : nullptr;
        if (renewed && renewed != icon)
            ::SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(renewed), 0);
    }
}
