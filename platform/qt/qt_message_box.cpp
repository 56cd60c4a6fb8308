#include "platform/qt/qt_message_box.h"
#include "platform/qt/modal_loop.h"
#include "platform/qt/window_handle.h"
#include "platform/window/cwnd.h"
#include "platform/window/win_app.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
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

// Windows makes a box wide enough for its whole caption; QMessageBox
// sizes itself by its text alone, and the window manager then cuts a
// caption such as "Quintaro Conversion Utility" over a short text. The
// title bar's font is the window manager's: the application's font in
// bold stands for it, and the title bar's buttons (icon, minimise,
// maximise, close) are each about as wide as the bar is high.
void KeepCaptionWhole(QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    int barHeight = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 4 * barHeight;
    // QMessageBox keeps its own minimum size; an empty row as wide as the
    // caption needs widens it the way its layout allows.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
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
    KeepCaptionWhole(box);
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
