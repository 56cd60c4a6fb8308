// How both dialogs look on Windows, made by the window layer from the
// program's own templates: every text static wide enough for its text, and
// the About box's icon static holding the application icon. Run at the
// prefix's DPI, and once more at 144 and at 192 DPI in processes of their
// own, as the system's DPI is read when a process starts.
#include <windows.h>

#include "platform/win32/icon_from_xpm.h"
#include "platform/window/cdialog.h"
#include "platform/window/icon_placement.h"
#include "platform/window/paint_dc.h"
#include "platform/window/resource_module.h"
#include "res/app_icon.h"
#include "res/quintaro_resources.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the statics need and have, the About box's icon, and the icons the
// dialog carries.
struct Look {
    std::vector<std::string> cutStatics;
    int textStatics = 0;
    HICON icon = nullptr;
    int iconWidth = 0;
    int smallIconWidth = 0;
    int bigIconWidth = 0;
    // The same after the window was told it is on a monitor of twice the
    // system's DPI.
    int iconWidthAtTwice = 0;
    int smallIconWidthAtTwice = 0;
    int bigIconWidthAtTwice = 0;
};

// An icon's colour pixels, top-down, 0x00RRGGBB, and its width.
std::vector<DWORD> IconPixels(HICON icon, int& width)
{
    ICONINFO info {};
    width = 0;
    if (!icon || !::GetIconInfo(icon, &info))
        return {};
    BITMAP bitmap {};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = bitmap.bmWidth;
    format.bmiHeader.biHeight = -bitmap.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<std::size_t>(bitmap.bmWidth) * static_cast<std::size_t>(bitmap.bmHeight));
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return pixels;
}

int IconWidth(HICON icon)
{
    int width = 0;
    IconPixels(icon, width);
    return width;
}

std::string Narrow(const std::wstring& text)
{
    int length = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

// The width `control`'s text takes on one line in its own font.
int NeededWidth(HWND control, const std::wstring& text)
{
    HDC dc = ::GetDC(control);
    auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE size {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return size.cx;
}

void MeasureStatic(HWND control, Look& look)
{
    LONG_PTR kind = ::GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    if (kind == SS_ICON) {
        look.icon = reinterpret_cast<HICON>(::SendMessageW(control, STM_GETICON, 0, 0));
        look.iconWidth = IconWidth(look.icon);
        return;
    }
    wchar_t text[256] = {};
    int length = ::GetWindowTextW(control, text, 256);
    if (length == 0)
        return;
    ++look.textStatics;
    RECT client {};
    ::GetClientRect(control, &client);
    int needed = NeededWidth(control, text);
    if (needed > client.right)
        look.cutStatics.push_back(Narrow(text) + ": needs " + std::to_string(needed) + " pixels, has " + std::to_string(client.right));
}

// A dialog of the program's templates that looks at itself once made, as
// the layer made it, and ends.
class MeasuredDialog : public CDialog {
public:
    explicit MeasuredDialog(UINT templateId)
        : CDialog(templateId)
    {
    }
    Look look;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[16] = {};
            ::GetClassNameW(child, className, 16);
            if (::lstrcmpiW(className, L"Static") == 0)
                MeasureStatic(child, look);
        }
        // The window's icons as the conversion dialog gives them: the
        // resource icon as both.
        HICON icon = LoadIconA(nullptr, IDI_APP_ICON);
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        look.bigIconWidth = IconWidth(reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, ICON_BIG, 0)));
        look.smallIconWidth = IconWidth(reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0)));
        LookAtTwiceTheDpi();
        EndDialog(IDOK);
        return TRUE;
    }

private:
    void LookAtTwiceTheDpi();
};

// The window moved to a monitor of twice the system's DPI, as the
// system tells a window aware of each monitor's DPI.
void MeasuredDialog::LookAtTwiceTheDpi()
{
    HDC screen = ::GetDC(nullptr);
    UINT twice = static_cast<UINT>(2 * ::GetDeviceCaps(screen, LOGPIXELSX));
    ::ReleaseDC(nullptr, screen);
    RECT frame {};
    ::GetWindowRect(m_hWnd, &frame);
    ::SendMessageW(m_hWnd, WM_DPICHANGED, MAKEWPARAM(twice, twice), reinterpret_cast<LPARAM>(&frame));
    look.bigIconWidthAtTwice = IconWidth(reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, ICON_BIG, 0)));
    look.smallIconWidthAtTwice = IconWidth(reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0)));
    if (HWND icon = ::GetDlgItem(m_hWnd, IDC_ABOUT_ICON))
        look.iconWidthAtTwice = IconWidth(reinterpret_cast<HICON>(::SendMessageW(icon, STM_GETICON, 0, 0)));
}

Look LookOf(UINT templateId)
{
    ScopedResourceModule resources(&QuintaroResources());
    MeasuredDialog dialog(templateId);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return dialog.look;
}

// When started for another DPI, the DPI it was asked to run at.
UINT ExpectedDpi()
{
    const char* value = std::getenv("QUINTARO_TEST_DPI");
    return value ? static_cast<UINT>(std::atoi(value)) : 0;
}

TEST(DialogLook, EveryTextStaticOfBothDialogsFitsItsText)
{
    if (UINT dpi = ExpectedDpi()) {
        ASSERT_EQ(::GetDpiForSystem(), dpi);
    }
    for (UINT id : { IDD_CONVERSION_DIALOG, IDD_ABOUT_DIALOG }) {
        SCOPED_TRACE(id);
        Look look = LookOf(id);
        EXPECT_EQ(look.textStatics, id == IDD_CONVERSION_DIALOG ? 3 : 2);
        EXPECT_EQ(look.cutStatics, std::vector<std::string> {});
    }
}

TEST(DialogLook, TheAboutBoxsIconStaticHoldsTheApplicationIcon)
{
    Look look = LookOf(IDD_ABOUT_DIALOG);
    ASSERT_NE(look.icon, nullptr) << "STM_GETICON gave no icon";
    EXPECT_EQ(look.iconWidth, ::GetSystemMetrics(SM_CXICON));
}

TEST(DialogLook, TheWindowsIconsAreMadeAtTheSystemsTwoSizes)
{
    Look look = LookOf(IDD_ABOUT_DIALOG);
    EXPECT_EQ(look.bigIconWidth, ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(look.smallIconWidth, ::GetSystemMetrics(SM_CXSMICON));
}

// Wine tells no window of a DPI change; the message is sent as Windows
// sends it.
TEST(DialogLook, TheIconsFollowTheWindowToAMonitorOfTwiceTheDpi)
{
    Look look = LookOf(IDD_ABOUT_DIALOG);
    EXPECT_EQ(look.bigIconWidthAtTwice, 2 * ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(look.smallIconWidthAtTwice, 2 * ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(look.iconWidthAtTwice, 2 * ::GetSystemMetrics(SM_CXICON));
}

// Every size Windows and the shell ask for, from artwork of 32 and 16
// pixels: the largest whole enlargement that fits.
TEST(IconPlacement, TakesTheLargestWholeEnlargementThatFits)
{
    struct Case {
        int size;
        int artwork;
        int factor;
    };
    const std::vector<int> widths { 32, 16 };
    for (Case c : { Case { 16, 16, 1 }, Case { 20, 16, 1 }, Case { 24, 16, 1 }, Case { 32, 32, 1 }, Case { 40, 32, 1 },
             Case { 48, 16, 3 }, Case { 64, 32, 2 }, Case { 96, 32, 3 }, Case { 256, 32, 8 }, Case { 12, 16, 1 } }) {
        SCOPED_TRACE(c.size);
        IconPlacement placement = PlaceIcon(widths, c.size);
        ASSERT_GE(placement.image, 0);
        EXPECT_EQ(widths[static_cast<std::size_t>(placement.image)], c.artwork);
        EXPECT_EQ(placement.factor, c.factor);
    }
    EXPECT_EQ(PlaceIcon({}, 32).image, -1);
}

// Enlarged, each artwork pixel is a square of its own colour: nothing is
// blended. At 40 pixels the 32-pixel picture sits in the middle.
TEST(IconPlacement, EnlargedIconsRepeatEachPixelAndCentreWhatIsSmaller)
{
    int width32 = 0, width64 = 0, width40 = 0;
    std::vector<DWORD> artwork = IconPixels(IconFromXpm(ApplicationIcon(), 32), width32);
    std::vector<DWORD> doubled = IconPixels(IconFromXpm(ApplicationIcon(), 64), width64);
    std::vector<DWORD> framed = IconPixels(IconFromXpm(ApplicationIcon(), 40), width40);
    ASSERT_EQ(width32, 32);
    ASSERT_EQ(width64, 64);
    ASSERT_EQ(width40, 40);
    int differing = 0, framedDiffering = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            differing += doubled[static_cast<std::size_t>(y * 64 + x)] != artwork[static_cast<std::size_t>((y / 2) * 32 + x / 2)];
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            framedDiffering += framed[static_cast<std::size_t>((y + 4) * 40 + x + 4)] != artwork[static_cast<std::size_t>(y * 32 + x)];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(framedDiffering, 0);
}

// The system's DPI, for the processes started while it lives.
class ScopedSystemDpi {
public:
    explicit ScopedSystemDpi(DWORD dpi)
    {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        DWORD size = sizeof m_previous;
        m_hadValue = ::RegQueryValueExA(m_key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&m_previous), &size) == ERROR_SUCCESS;
        ::RegSetValueExA(m_key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~ScopedSystemDpi()
    {
        if (m_hadValue)
            ::RegSetValueExA(m_key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&m_previous), sizeof m_previous);
        else
            ::RegDeleteValueA(m_key, "LogPixels");
        ::RegCloseKey(m_key);
    }
    ScopedSystemDpi(const ScopedSystemDpi&) = delete;
    ScopedSystemDpi& operator=(const ScopedSystemDpi&) = delete;

private:
    HKEY m_key = nullptr;
    DWORD m_previous = 0;
    bool m_hadValue = false;
};

// This program's tests above, run again in a process started at `dpi`.
DWORD RunAtDpi(DWORD dpi)
{
    ScopedSystemDpi systemDpi(dpi);
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" --gtest_filter=DialogLook.Every*:DialogLook.The*";
    ::SetEnvironmentVariableA("QUINTARO_TEST_DPI", std::to_string(dpi).c_str());
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    BOOL started = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    ::SetEnvironmentVariableA("QUINTARO_TEST_DPI", nullptr);
    if (!started)
        return 255;
    DWORD status = 255;
    if (::WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

TEST(DialogLook, AtOneAndAHalfAndTwiceTheUsualDpiToo)
{
    if (ExpectedDpi() != 0)
        GTEST_SKIP() << "already the process at another DPI";
    for (DWORD dpi : { 144u, 192u })
        EXPECT_EQ(RunAtDpi(dpi), 0u) << "the tests failed at " << dpi << " DPI (their output is above)";
}

} // namespace

int main(int argc, char** argv)
{
    // Aware of each monitor's DPI, as the program's manifest makes it, so
    // that the system neither scales its windows nor its measures.
    ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
