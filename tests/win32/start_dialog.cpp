// quintaro-start-dialog PROGRAM: starts the dialog as a user does, from its
// executable or from a shortcut (.lnk) to it, waits for the dialog to
// appear, closes it with Exit and checks that the program ends with status
// 0. Prints the program it started. Used on installed and 32-bit programs,
// outside the build's own tests.
#include <windows.h>
#include <shlobj.h>

#include "res/resource.h"
#include "tests/win32/app_driver.h"

#include <cstdio>
#include <string>

namespace {

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

std::string Utf8(const wchar_t* wide)
{
    int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// The target of a shortcut, as Explorer resolves it: by its item list, which
// holds every name in UTF-16 (Wine writes the shortcut's plain path in the
// installer's code page, where a name in another script becomes '?'); empty
// when it is none.
std::string ShortcutTarget(const std::string& shortcut)
{
    std::string target;
    if (FAILED(::CoInitialize(nullptr)))
        return target;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
            reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t path[MAX_PATH] = {};
            PIDLIST_ABSOLUTE items = nullptr;
            if (SUCCEEDED(file->Load(Wide(shortcut).c_str(), STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) && items) {
                if (::SHGetPathFromIDListW(items, path))
                    target = Utf8(path);
                ::CoTaskMemFree(items);
            }
            file->Release();
        }
        link->Release();
    }
    ::CoUninitialize();
    return target;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && ::lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quintaro-start-dialog PROGRAM.exe|SHORTCUT.lnk\n");
        return 2;
    }
    std::string program = argv[1];
    if (EndsWith(program, ".lnk")) {
        program = ShortcutTarget(argv[1]);
        if (program.empty()) {
            std::fprintf(stderr, "%s: not a shortcut to a program\n", argv[1]);
            return 1;
        }
    }
    std::printf("starting %s\n", program.c_str());
    AppDriver app(program);
    if (!app.Started()) {
        std::fprintf(stderr, "%s: could not be started\n", program.c_str());
        return 1;
    }
    HWND dialog = app.WaitForWindow("Quintaro Conversion Utility");
    if (!dialog) {
        std::fprintf(stderr, "%s: the dialog did not appear\n", program.c_str());
        return 1;
    }
    AppDriver::Click(dialog, IDCANCEL);
    DWORD status = app.WaitForExit();
    if (status != 0) {
        std::fprintf(stderr, "%s: ended with status %lu after Exit\n", program.c_str(), status);
        return 1;
    }
    std::printf("the dialog opened and closed with Exit\n");
    return 0;
}
