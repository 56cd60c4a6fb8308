/*
 * Gives CWnd its window behaviour on Qt through the handle's widget, found with WidgetFromHandle.
 * When there is no handle or widget, most calls do nothing or give an empty result. SendMessage
 * calls WindowProc directly, so each message is handled before it returns. DefWindowProc's default
 * handling covers close and move from the system menu, icons, painting and the icon background.
 * Text is read from and written to whichever kind of widget the control is, through the local
 * 8-bit encoding.
 */
#include "platform/window/cwnd.h"
#include "platform/core/application_title.h"
#include "platform/window/cmenu.h"
#include "platform/window/default_processing.h"
#include "platform/qt/device_context.h"
#include "platform/qt/icon_handle.h"
#include "platform/window/paint_dc.h"
#include "platform/qt/window_handle.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

CWnd* CWnd::FromHandle(HWND window) { return window ? window->window : nullptr; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

namespace {

LRESULT SetIcon(WindowHandle& handle, WPARAM kind, HICON icon)
{
    // ICON_BIG selects the big slot and any other kind selects the small one. That slot's previous
    // icon is returned as the LRESULT.
    HICON& slot = kind == ICON_BIG ? handle.bigIcon : handle.smallIcon;
    HICON previous = slot;
    slot = icon;
    // The window shows the big icon if there is one, else the small one. With both cleared, the
    // window has no icon.
    HICON shown = handle.bigIcon ? handle.bigIcon : handle.smallIcon;
    if (handle.widget)
        handle.widget->setWindowIcon(shown ? shown->ToIcon() : QIcon());
    return reinterpret_cast<LRESULT>(previous);
}

void StartMove(QWidget* widget)
{
    if (widget && widget->windowHandle())
        widget->windowHandle()->startSystemMove();
}

} // namespace

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    switch (message) {
    case WM_SYSCOMMAND:
        // Only the upper twelve bits of a system command's wParam name the command.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return SendMessage(WM_CLOSE);
        if ((wParam & 0xFFF0) == SC_MOVE)
            StartMove(m_hWnd->widget);
        return 0;
    case WM_SETICON:
        return SetIcon(*m_hWnd, wParam, reinterpret_cast<HICON>(lParam));
    case WM_PAINT:
        // The widget paints itself once the message has been handled.
        DefaultProcessingRecord::NoteAsked();
        return 0;
    case WM_ICONERASEBKGND:
        // The window's background colour is painted into the device context's painter.
        return EraseBackground(reinterpret_cast<HDC>(wParam), m_hWnd->widget);
    default:
        return 0;
    }
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_hWnd)
        return nullptr;
    // Controls are searched in template order, so if two share an id, the first one is found.
    for (CWnd* control : m_hWnd->controls)
        if (control->m_hWnd->control.id == id)
            return control;
    return nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    if (!widget)
        return FALSE;
    // The result is the previous state: TRUE if the window was disabled before, whatever `enable`
    // asks for.
    BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    return widget && widget->isEnabled();
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    return widget && widget->isVisible();
}

void CWnd::SetWindowText(const char* text)
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    QString value = QString::fromLocal8Bit(text ? text : "");
    // Each kind of widget keeps its text in its own place. Any other widget, such as the dialog
    // itself, takes the text as its window title.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(value);
    else if (widget)
        widget->setWindowTitle(value);
}

void CWnd::GetWindowText(CString& text) const
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    QString value;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        value = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        value = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        value = label->text();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        value = group->title();
    else if (widget)
        value = widget->windowTitle();
    // This converts back to local 8-bit bytes, reversing SetWindowText. A window without a widget
    // yields an empty string.
    text = value.toLocal8Bit().toStdString();
}

BOOL CWnd::IsIconic() const
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    return widget && widget->isMinimized();
}

void CWnd::GetClientRect(RECT* rect) const
{
    QWidget* widget = WidgetFromHandle(m_hWnd);
    *rect = RECT {};
    if (widget) {
        rect->right = widget->width();
        rect->bottom = widget->height();
    }
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    if (!m_hWnd)
        return nullptr;
    // revert resets the handle's menu to the standard one and returns nullptr. Otherwise the
    // handle's own menu is returned, and ShowSystemMenu builds its menu from it each time it
    // opens.
    if (revert) {
        m_hWnd->systemMenu = CMenu::StandardSystemMenu();
        return nullptr;
    }
    return &m_hWnd->systemMenu;
}

