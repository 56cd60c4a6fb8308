#include "platform/qt/dialog_widget.h"
#include "platform/core/message_box.h"
#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>

namespace {

// A dialog without owner is the application's own top-level window, which
// task lists show: typed as a dialog, it would be made transient for Qt's
// hidden leader window, and some task lists leave such windows out. Owned
// dialogs stay dialogs, transient for their owner.
Qt::WindowFlags FlagsFor(const QWidget* owner)
{
    return (owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

DialogWidget::DialogWidget(DialogWindow* window, HWND handle, QWidget* parent)
    : QDialog(parent, FlagsFor(parent))
    , m_window(window)
    , m_handle(handle)
{
    // Shortcuts, so that they work whichever control has the focus: an edit
    // would otherwise take Alt+Space as a space.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (m_window)
            m_window->Send(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    });
    auto* systemMenu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(systemMenu, &QShortcut::activated, this, [this] {
        if (m_window)
            m_window->ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
    });
}

DialogWidget* DialogWidget::Active() { return dynamic_cast<DialogWidget*>(QApplication::activeWindow()); }

// Enter presses the default button and Escape calls reject(): QDialog
// does both as the platform does.
void DialogWidget::reject()
{
    if (m_window)
        m_window->Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The Close button is the system menu's Close command; the dialog's
    // handling of it decides whether the window ends.
    event->ignore();
    if (m_window)
        m_window->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    if (!m_window || m_window->Paint())
        QDialog::paintEvent(event);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click on the background, a label or a group box: controls
    // that have menus of their own keep them. The keyboard's menu keys
    // reach the buttons' key filter; a context-menu event that a window
    // system or a later Qt makes of them as well would open it again.
    if (event->reason() != QContextMenuEvent::Mouse)
        return;
    QWidget* child = childAt(event->pos());
    bool background = !child || qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child);
    if (m_window && background)
        m_window->ShowSystemMenu(event->globalPos());
}

bool DialogWidget::focusNextPrevChild(bool next)
{
    if (m_window)
        return m_window->Tab(next);
    return QDialog::focusNextPrevChild(next);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!m_window || !control || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            m_window->MoveInGroup(control, false);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            m_window->MoveInGroup(control, true);
            return true;
        case Qt::Key_Menu:
            m_window->ShowSystemMenuAt(control);
            return true;
        default:
            break;
        }
    }
    if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F10) {
        m_window->ShowSystemMenuAt(control);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
