// A text field and its control: the same on every window system, through
// the control's window text.
#include "platform/window/cwnd.h"
#include "platform/window/data_exchange.h"

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* control = dx->m_pDlgWnd->GetDlgItem(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value.c_str());
}
