/*
 * Keeps one map from system window handles to entries, each holding the CWnd, a system menu
 * object, and the CWnd objects made for a dialog's controls. Attach and ControlObject fill
 * entries, Find reads them. Detach drops a dialog's entry together with its controls' entries.
 */
#include <windows.h>

#include "platform/win32/window_registry.h"
#include "platform/window/cwnd.h"

#include <map>
#include <memory>
#include <vector>

namespace {

struct Entry {
    CWnd* object = nullptr;
    CMenu systemMenu;
    SystemMenu nativeSystemMenu;
    // Objects this window made for its controls; they die with it.
    std::vector<std::unique_ptr<CWnd>> controls;
};

std::map<HWND, Entry>& Windows()
{
    static std::map<HWND, Entry> windows;
    return windows;
}

} // namespace

namespace window_registry {

void Attach(HWND window, CWnd* object)
{
    Windows()[window].object = object;
}

void Detach(HWND window)
{
    auto found = Windows().find(window);
    if (found == Windows().end())
        return;
    // The controls are moved out before the erase, since erasing the entry destroys its vector.
    // Each control then loses its own entry and its handle.
    std::vector<std::unique_ptr<CWnd>> controls = std::move(found->second.controls);
    Windows().erase(found);
    for (auto& control : controls) {
        Windows().erase(control->m_hWnd);
        control->m_hWnd = nullptr;
    }
}

CMenu& SystemMenu(HWND window, HMENU menu)
{
    Entry& entry = Windows()[window];
    entry.nativeSystemMenu.SetHandle(menu);
    // The CMenu points into its own entry; std::map keeps element addresses fixed, so the pointer
    // holds while the entry lives.
    entry.systemMenu.m_native = &entry.nativeSystemMenu;
    return entry.systemMenu;
}

CWnd* Find(HWND window)
{
    auto found = Windows().find(window);
    return found == Windows().end() ? nullptr : found->second.object;
}

CWnd* ControlObject(HWND dialog, HWND control)
{
    if (CWnd* known = Find(control))
        return known;
    auto object = std::make_unique<CWnd>();
    object->m_hWnd = control;
    CWnd* result = object.get();
    Windows()[control].object = result;
    Windows()[dialog].controls.push_back(std::move(object));
    return result;
}

} // namespace window_registry
