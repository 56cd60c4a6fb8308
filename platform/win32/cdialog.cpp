#include <windows.h>

#include "platform/window/cdialog.h"
#include "platform/core/exception_guard.h"
#include "platform/win32/dialog_resource.h"
#include "platform/win32/dpi_icons.h"
#include "platform/win32/static_widening.h"
#include "platform/win32/window_registry.h"
#include "platform/window/default_processing.h"
#include "platform/window/paint_dc.h"

#include <vector>

namespace {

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
// The answer is "not handled" when the handler asked for default
// processing.
INT_PTR Dispatch(CDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DefaultProcessingRecord record;
    LRESULT result = 0;
    bool completed = RunGuarded(dialog.m_hWnd, [&] { result = dialog.WindowProc(message, wParam, lParam); });
    bool handled = completed && !record.Asked();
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
        WidenStaticsToFitText(window);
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
    INT_PTR result = Dispatch(*dialog, message, wParam, lParam);
    if (message == WM_DPICHANGED)
        FollowDpiWithIcons(window, LOWORD(wParam));
    return result;
}

} // namespace

int CDialog::RunModalLoop(const DialogTemplate& dialogTemplate, HWND owner)
{
    std::vector<DWORD> resource = BuildDialogResource(dialogTemplate);
    DialogStart start { this, &dialogTemplate };
    INT_PTR result = ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr),
        reinterpret_cast<const DLGTEMPLATE*>(resource.data()), owner, DialogProcedure, reinterpret_cast<LPARAM>(&start));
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
    DefaultProcessingRecord::NoteAsked();
    return 0;
}
