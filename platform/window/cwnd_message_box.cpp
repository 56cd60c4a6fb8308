// A message box owned by the window, through the installed message
// service: the same on every window system.
#include "platform/window/cwnd.h"
#include "platform/core/application_title.h"
#include "platform/core/message_box.h"

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return ShowOwnedMessage(m_hWnd, text ? text : "", caption ? CString(caption) : GetApplicationTitle(), type);
}
