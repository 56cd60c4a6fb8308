// How both dialogs look on Windows, made by the window layer from the
// program's own templates: every text static wide enough for its text, and
// the About box's icon static holding the application icon. Run at the
// prefix's DPI, and once more at 192 DPI in a process of its own, as the
// system's DPI is read when a process starts.
#include <windows.h>

#include "platform/window/cdialog.h"
#include "platform/window/resource_module.h"
#include "res/quintaro_resources.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the statics need and have, and the About box's icon.
struct Look {
    std::vector<std::string> cutStatics;
    int textStatics = 0;
    HICON icon = nullptr;
    int iconWidth = 0;
};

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
        ICONINFO info {};
        BITMAP bitmap {};
        if (look.icon && ::GetIconInfo(look.icon, &info)) {
            ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
            look.iconWidth = bitmap.bmWidth;
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
        }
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
        EndDialog(IDOK);
        return TRUE;
    }
};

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
    EXPECT_GT(look.iconWidth, 0);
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
    std::string command = std::string("\"") + self + "\" --gtest_filter=DialogLook.Every*:DialogLook.TheAbout*";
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

TEST(DialogLook, AtTwiceTheUsualDpiToo)
{
    if (ExpectedDpi() != 0)
        GTEST_SKIP() << "already the process at another DPI";
    EXPECT_EQ(RunAtDpi(192), 0u) << "the tests failed at 192 DPI (their output is above)";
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
