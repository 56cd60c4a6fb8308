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

HICON LoadIconA(HINSTANCE, UINT id)
{
    // Loaded once per module and shared, as the system's resource icons
    // are; another module's icon of the same id is an icon of its own.
    static std::map<std::pair<const ResourceModule*, UINT>, HICON> loaded;
    const ResourceModule* module = GetResourceModule();
    auto found = loaded.find({ module, id });
    if (found != loaded.end())
        return found->second;
    const IconResource* resource = module ? module->FindIcon(id) : nullptr;
    HICON icon = resource ? IconFromXpm(*resource, ::GetSystemMetrics(SM_CXICON)) : nullptr;
    if (icon)
        loaded[{ module, id }] = icon;
    return icon;
}
