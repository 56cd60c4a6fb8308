/*
 * Runs a CDialog as a modal Qt window. RunModalLoop builds the DialogWindow, gives the dialog its
 * handle and runs OnInitDialog guarded, then blocks in the window's loop. EndDialog ends that loop
 * through the handle's link to the window.
 */
#include "platform/window/cdialog.h"
#include "platform/core/exception_guard.h"
#include "platform/qt/dialog_window.h"

#include <memory>

int CDialog::RunModalLoop(const DialogTemplate& dialogTemplate, HWND owner)
{
    auto window = std::make_unique<DialogWindow>(*this, dialogTemplate, WidgetFromHandle(owner));
    m_hWnd = window->Handle();

    // This stays TRUE unless OnInitDialog returns. Only TRUE lets Run focus the first tab stop.
    BOOL focusFirst = TRUE;
    RunGuarded(m_hWnd, [&] { focusFirst = OnInitDialog(); });
    int result = window->Run(focusFirst != FALSE);
    window.reset();
    return result;
}

void CDialog::EndDialog(int result)
{
    if (m_hWnd && m_hWnd->dialogWindow)
        m_hWnd->dialogWindow->End(result);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A dialog takes Close as Cancel.
    if (message == WM_CLOSE)
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return CWnd::DefWindowProc(message, wParam, lParam);
}
