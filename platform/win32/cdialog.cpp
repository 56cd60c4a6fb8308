#include <windows.h>

#include "platform/window/cdialog.h"
#include "platform/core/exception_guard.h"
#include "platform/win32/dialog_resource.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/window_registry.h"
#include "platform/window/data_exchange.h"
#include "platform/window/paint_dc.h"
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

// Set while a message is handled: the dialog's answer to the dialog
// manager is "not handled" when the handler asked for default processing.
thread_local bool t_defaultAsked = false;

// Icon statics name an icon of the resource module, which is no resource
// of the executable's: each gets its icon once it exists.
void SetTemplateIcons(HWND window, const DialogTemplate& dialog)
{
    for (const ControlTemplate& control : dialog.controls) {
        if (control.iconId == 0)
            continue;
        if (HICON icon = LoadIconA(nullptr, control.iconId))
            ::SendDlgItemMessageA(window, control.id, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
}

// The few messages whose answer a dialog procedure returns itself; every
// other answer travels in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    return message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM
        || message == WM_CHARTOITEM || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

// One message for the dialog's object, under the exception guard. Returns
// what the dialog procedure returns: FALSE leaves it to the dialog manager.
INT_PTR Dispatch(CDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool outerDefault = t_defaultAsked;
    t_defaultAsked = false;
    LRESULT result = 0;
    bool completed = RunGuarded(dialog.m_hWnd, [&] { result = dialog.WindowProc(message, wParam, lParam); });
    bool handled = completed && !t_defaultAsked;
    t_defaultAsked = outerDefault;
    if (!handled)
        return completed ? FALSE : TRUE;
    if (AnswersDirectly(message))
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(dialog.m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

// What DoModal hands the dialog procedure with WM_INITDIALOG.
struct DialogStart {
    CDialog* dialog;
    const DialogTemplate* dialogTemplate;
};

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* start = reinterpret_cast<DialogStart*>(lParam);
        CDialog* dialog = start->dialog;
        dialog->m_hWnd = window;
        window_registry::Attach(window, dialog);
        SetTemplateIcons(window, *start->dialogTemplate);
        BOOL focusFirst = TRUE;
        RunGuarded(window, [&] { focusFirst = dialog->OnInitDialog(); });
        return focusFirst;
    }
    CDialog* dialog = static_cast<CDialog*>(window_registry::Find(window));
    if (!dialog)
        return FALSE;
    if (message == WM_NCDESTROY) {
        window_registry::Detach(window);
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    // F1: the help command, which goes through the dialog's maps on to the
    // application's.
    if (message == WM_HELP)
        return Dispatch(*dialog, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    return Dispatch(*dialog, message, wParam, lParam);
}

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
    m_window = std::make_unique<DialogWindow>(BuildDialogResource(*dialogTemplate));
    DialogStart start { this, dialogTemplate };
    INT_PTR result = ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), m_window->Template(),
        OwnerWindow(this, m_pParentWnd), DialogProcedure, reinterpret_cast<LPARAM>(&start));
    m_window.reset();
    m_hWnd = nullptr;
    // The main window is gone: nothing may take it as owner any more.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    return static_cast<int>(result);
}

void CDialog::EndDialog(int result)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

// Inside a dialog procedure, the default processing is the dialog
// manager's: the message is answered "not handled" and it does the rest
// (Close becomes Cancel there, as the system's dialogs do).
LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM)
{
    t_defaultAsked = true;
    return 0;
}
