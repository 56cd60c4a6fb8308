#include <windows.h>

#include "platform/window/data_exchange.h"
#include "platform/window/cwnd.h"

// The group runs from the button `id` to the next control that starts a
// group, in the dialog's order; only its radio buttons are counted, so a
// text between them shifts no index.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = dx->m_pDlgWnd->GetDlgItem(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND control = first->m_hWnd; control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (control != first->m_hWnd && (::GetWindowLongA(control, GWL_STYLE) & WS_GROUP))
            break;
        if (!(::SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (!dx->m_bSaveAndValidate)
            ::SendMessageA(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED && value == -1)
            value = index;
        ++index;
    }
}
