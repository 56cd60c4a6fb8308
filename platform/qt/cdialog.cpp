#include "platform/window/cdialog.h"
#include "platform/core/exception_guard.h"
#include "platform/window/data_exchange.h"
#include "platform/qt/dialog_window.h"
#include "platform/window/resource_module.h"
#include "platform/window/win_app.h"

// The constructor and destructor live with the dialog's window, whose
// type only this layer knows.
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

namespace {

// A dialog without parent is owned by the main window, unless it is the
// main window itself.
QWidget* OwnerWidget(CDialog* dialog, CWnd* parent)
{
    CWnd* owner = parent;
    if (!owner && AfxGetMainWnd() != dialog)
        owner = AfxGetMainWnd();
    return owner ? WidgetFromHandle(owner->m_hWnd) : nullptr;
}

} // namespace

int CDialog::DoModal()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate)
        return -1;
    m_window = std::make_unique<DialogWindow>(*this, *dialogTemplate, OwnerWidget(this, m_pParentWnd));
    m_hWnd = m_window->Handle();

    BOOL focusFirst = TRUE;
    RunGuarded(m_hWnd, [&] { focusFirst = OnInitDialog(); });
    int result = m_window->Run(focusFirst != FALSE);

    m_window.reset();
    m_hWnd = nullptr;
    // The main window is gone: nothing may take it as owner any more.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int result)
{
    if (m_window)
        m_window->End(result);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A dialog takes Close as Cancel.
    if (message == WM_CLOSE)
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return CWnd::DefWindowProc(message, wParam, lParam);
}
