#include <windows.h>

#include "platform/window/paint_dc.h"
#include "platform/win32/icon_from_xpm.h"
#include "platform/window/cwnd.h"
#include "platform/window/resource_module.h"

#include <map>

CPaintDC::CPaintDC(CWnd* window)
    : m_hDC(nullptr)
{
    m_window = window ? window->m_hWnd : nullptr;
    if (m_window)
        m_hDC = ::BeginPaint(m_window, &m_paint);
}

CPaintDC::~CPaintDC()
{
    if (m_window)
        ::EndPaint(m_window, &m_paint);
}

HICON LoadIconA(HINSTANCE, UINT id)
{
    // Loaded once and shared, as the system's resource icons are.
    static std::map<UINT, HICON> loaded;
    auto found = loaded.find(id);
    if (found != loaded.end())
        return found->second;
    const ResourceModule* module = GetResourceModule();
    const IconResource* resource = module ? module->FindIcon(id) : nullptr;
    HICON icon = resource ? IconFromXpm(*resource, ::GetSystemMetrics(SM_CXICON)) : nullptr;
    if (icon)
        loaded[id] = icon;
    return icon;
}
