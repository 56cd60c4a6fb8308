// What a running dialog keeps on Windows: its template in the system's
// form, alive while the dialog manager may read it.
#pragma once

#include <windows.h>

#include <vector>

class DialogWindow {
public:
    explicit DialogWindow(std::vector<DWORD> resource)
        : m_resource(std::move(resource))
    {
    }
    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(m_resource.data()); }

private:
    std::vector<DWORD> m_resource;
};
