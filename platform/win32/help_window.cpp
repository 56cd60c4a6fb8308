#include <windows.h>

#include "platform/win32/help_window.h"
#include "platform/win32/dialog_resource.h"

#include <vector>

namespace {

constexpr int kTextId = 100;

// Wide enough for the text's lines of some 76 characters, tall enough for
// most of it; the text scrolls for the rest.
const DialogTemplate& HelpTemplate()
{
    static const DialogTemplate help {
        "", "MS Shell Dlg", 8, 0, 0, 330, 250,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0,
        {
            { kTextId, ControlClass::Edit, "", 7, 7, 316, 214,
                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL },
            { IDCANCEL, ControlClass::Button, "Close", 273, 229, 50, 14,
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON },
        },
    };
    return help;
}

std::wstring Wide(const std::string& utf8)
{
    int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

// The help window carries the program's icons: those of the nearest window
// up its chain of owners that has any (F1 in the About box, which has none,
// finds the conversion dialog's).
void TakeOwnersIcons(HWND window)
{
    for (HWND owner = ::GetWindow(window, GW_OWNER); owner; owner = ::GetWindow(owner, GW_OWNER)) {
        auto big = ::SendMessageW(owner, WM_GETICON, ICON_BIG, 0);
        auto smallIcon = ::SendMessageW(owner, WM_GETICON, ICON_SMALL, 0);
        if (big || smallIcon) {
            ::SendMessageW(window, WM_SETICON, ICON_BIG, big);
            ::SendMessageW(window, WM_SETICON, ICON_SMALL, smallIcon ? smallIcon : big);
            return;
        }
    }
}

INT_PTR CALLBACK HelpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const auto* help = reinterpret_cast<const HelpResource*>(lParam);
        ::SetWindowTextW(window, Wide(help->caption).c_str());
        TakeOwnersIcons(window);
        ::SetDlgItemTextW(window, kTextId, Wide(PlainHelpText(help->markdown)).c_str());
        // The focus on Close, so that the text is not selected and Enter
        // or Escape closes the window.
        ::SetFocus(::GetDlgItem(window, IDCANCEL));
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            ::EndDialog(window, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        // F1 in the help itself: the help is already open. Unanswered, the
        // system would pass it on to the owner, which would open another.
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

std::string PlainHelpText(const char* markdown)
{
    std::string text;
    const char* line = markdown;
    while (*line) {
        const char* end = line;
        while (*end && *end != '\n')
            ++end;
        std::string content(line, end);
        // A heading keeps its words alone.
        std::size_t marks = content.find_first_not_of('#');
        if (marks != std::string::npos && marks > 0 && content[marks] == ' ')
            content.erase(0, marks + 1);
        for (std::size_t bold; (bold = content.find("**")) != std::string::npos;)
            content.erase(bold, 2);
        text += content;
        if (*end == '\n') {
            text += "\r\n";
            ++end;
        }
        line = end;
    }
    return text;
}

bool ShowHelpWindow(HWND owner, const HelpResource& help)
{
    std::vector<DWORD> resource = BuildDialogResource(HelpTemplate());
    INT_PTR result = ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr),
        reinterpret_cast<const DLGTEMPLATE*>(resource.data()), owner, HelpProcedure,
        reinterpret_cast<LPARAM>(&help));
    return result != -1 && result != 0;
}
