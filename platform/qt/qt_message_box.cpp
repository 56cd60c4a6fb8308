#include "platform/qt/qt_message_box.h"
#include "platform/qt/modal_loop.h"
#include "platform/qt/window_handle.h"
#include "platform/window/cwnd.h"
#include "platform/window/win_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace {

QMessageBox::Icon IconFor(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsFor(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int AnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

Qt::WindowModality ModalityFor(UINT style, QWidget* owner)
{
    if (style & MB_SYSTEMMODAL)
        return Qt::ApplicationModal;
    return owner ? Qt::WindowModal : Qt::NonModal;
}

// A box without owner blocks no window, yet the window manager is to
// keep it above the window it was shown over, as the platform keeps such
// boxes above the application's windows: else a click into the dialog
// buries the box, and the dialog seems to hang.
void KeepAbove(QMessageBox& box, QWidget& window)
{
    box.winId();
    if (QWindow* above = box.windowHandle())
        above->setTransientParent(window.windowHandle());
}

// The main dialog, while it is shown.
QWidget* MainWindowWidget()
{
    CWnd* main = AfxGetMainWnd();
    QWidget* widget = main ? WidgetFromHandle(main->m_hWnd) : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

} // namespace

int QtMessageBoxService::Show(HWND owner, const CString& text, const CString& caption, UINT style)
{
    QWidget* ownerWidget = WidgetFromHandle(owner);
    // Activation is asynchronous: right after another box closed, no window
    // is active yet, and the one that box gave the focus back to counts.
    QPointer<QWidget> window = QApplication::activeWindow();
    if (!window)
        window = m_returnTo;
    // Under a compositor that leaves no window active, the box goes over
    // the main dialog rather than anywhere.
    if (!window)
        window = MainWindowWidget();
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;

    QMessageBox box(IconFor(style), QString::fromLocal8Bit(caption), QString::fromLocal8Bit(text), ButtonsFor(style), ownerWidget);
    box.setTextFormat(Qt::PlainText);
    // QMessageBox's own setter turns a window-modal box into a sheet, which
    // Wayland shows without title bar and close button; QWidget's keeps it
    // a dialog, modal over its owner alone.
    static_cast<QWidget&>(box).setWindowModality(ModalityFor(style, ownerWidget));
    if (!ownerWidget && window)
        KeepAbove(box, *window);
    RunUntilFinished(box);
    QAbstractButton* clicked = box.clickedButton();
    int answer = AnswerFor(clicked ? box.standardButton(clicked) : QMessageBox::NoButton);
    if ((style & MB_TYPEMASK) == MB_OKCANCEL && !clicked)
        answer = IDCANCEL;

    if (window) {
        m_returnTo = window;
        window->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return answer;
}
