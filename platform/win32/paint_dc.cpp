#include <windows.h>

#include "platform/window/paint_dc.h"
#include "platform/win32/icon_from_xpm.h"
#include "platform/window/cwnd.h"
#include "platform/window/resource_module.h"

#include <map>
#include <memory>
#include <utility>

struct PaintSession {
    HWND window = nullptr;
    PAINTSTRUCT paint {};
};

CPaintDC::CPaintDC(CWnd* window)
    : m_session(std::make_unique<PaintSession>())
{
    m_session->window = window ? window->m_hWnd : nullptr;
    if (m_session->window)
        m_hDC = ::BeginPaint(m_session->window, &m_session->paint);
}

CPaintDC::~CPaintDC()
{
    if (m_session->window)
        ::EndPaint(m_session->window, &m_session->paint);
}

namespace {

// The icons made from resources, by module, id and size in pixels: each is
// made once and shared, as the system's resource icons are; another
// module's icon of the same id is an icon of its own.
struct MadeIcon {
    const ResourceModule* module;
    UINT id;
    int size;
    auto operator<=>(const MadeIcon&) const = default;
};

std::map<MadeIcon, HICON>& MadeIcons()
{
    static std::map<MadeIcon, HICON> made;
    return made;
}

HICON IconOfSize(const ResourceModule* module, UINT id, int size)
{
    auto found = MadeIcons().find({ module, id, size });
    if (found != MadeIcons().end())
        return found->second;
    const IconResource* resource = module ? module->FindIcon(id) : nullptr;
    HICON icon = resource ? IconFromXpm(*resource, size) : nullptr;
    if (icon)
        MadeIcons()[{ module, id, size }] = icon;
    return icon;
}

} // namespace

HICON LoadIconA(HINSTANCE, UINT id) { return IconOfSize(GetResourceModule(), id, ::GetSystemMetrics(SM_CXICON)); }

HICON ResourceIconOfSize(HICON icon, int size)
{
    for (const auto& [made, handle] : MadeIcons()) {
        if (handle == icon)
            return IconOfSize(made.module, made.id, size);
    }
    return icon;
}
