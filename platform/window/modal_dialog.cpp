// A dialog's life as a modal window, the same on every window system: the
// template, the owner, and what is forgotten when the window is gone. The
// window and its loop are the layer's (RunModalLoop).
#include "platform/window/cdialog.h"
#include "platform/window/resource_module.h"
#include "platform/window/win_app.h"

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

namespace {

// A dialog without parent is owned by the main window, unless it is the
// main window itself.
HWND OwnerWindow(CDialog* dialog, CWnd* parent)
{
    CWnd* owner = parent;
    if (!owner && AfxGetMainWnd() != dialog)
        owner = AfxGetMainWnd();
    return owner ? owner->m_hWnd : nullptr;
}

} // namespace

int CDialog::DoModal()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate)
        return -1;
    int result = RunModalLoop(*dialogTemplate, OwnerWindow(this, m_pParentWnd));
    m_hWnd = nullptr;
    // The main window is gone: nothing may take it as owner any more.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    return result;
}
