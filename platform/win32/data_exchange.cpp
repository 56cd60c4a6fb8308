#include <windows.h>

#include "platform/window/data_exchange.h"
#include "platform/window/cwnd.h"

// The group runs from the button `id` to the next control that starts a
// group, in the dialog's order.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = dx->m_pDlgWnd->GetDlgItem(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND button = first->m_hWnd; button; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
        if (button != first->m_hWnd && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP))
            break;
        if (!dx->m_bSaveAndValidate)
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED && value == -1)
            value = index;
    }
}
