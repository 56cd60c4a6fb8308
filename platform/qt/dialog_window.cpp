/*
 * Builds and runs one dialog on Qt from its template. The constructor sizes a DialogWidget in
 * dialog units from the template's font, then creates one widget, WindowHandle and CWnd per
 * control, kept in lists in template order. Control events become WM_COMMAND notifications that
 * Send passes, guarded, to the dialog's WindowProc. Run enters the modal loop, and End records the
 * result and closes the window. Once m_ended is set, no notification, menu command or paint
 * message reaches the dialog. Tab and the arrow keys are resolved by the template-based navigation
 * functions from the widgets' current states.
 */
#include "platform/qt/dialog_window.h"
#include "platform/window/default_processing.h"
#include "platform/core/exception_guard.h"
#include "platform/window/cdialog.h"
#include "platform/qt/control_accessibility.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/group_box.h"
#include "platform/qt/icon_handle.h"
#include "platform/qt/modal_loop.h"
#include "platform/window/paint_dc.h"
#include "platform/qt/radio_group.h"
#include "platform/window/window_styles.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

QRect PixelRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control)
{
    if (!TakesFocus(control))
        return Qt::NoFocus;
    // Controls without WS_TABSTOP still take the focus on a click but stay out of the Tab chain.
    // Statics and group boxes take no focus at all.
    return (control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// The fallback font is wider than the face templates are drawn for: a
// static text that would be clipped grows to the right instead.
void WidenToFitText(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->text().isEmpty())
        return;
    // The width is the text's advance plus two pixels. A label only grows, keeping its height, and
    // never shrinks.
    int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

QString TextOf(const ControlTemplate& control) { return QString::fromLocal8Bit(control.text ? control.text : ""); }

} // namespace

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner)
    : m_dialog(dialog)
{
    // The handle links to the dialog and to this window before the widget is made, because the
    // widget keeps the handle's address. CWnd::FromHandle and CDialog::EndDialog go through these
    // links.
    m_handle.window = &dialog;
    m_handle.dialogWindow = this;
    m_widget = std::make_unique<DialogWidget>(this, &m_handle, owner);
    m_handle.widget = m_widget.get();
    m_widget->setWindowTitle(QString::fromLocal8Bit(dialogTemplate.caption));

    QFont font = DialogFont(dialogTemplate.fontName, dialogTemplate.fontPoints);
    m_widget->setFont(font);
    m_units = BaseUnitsOf(font);
    // The template's position counts from the owner's top-level window, or from 0,0 without an
    // owner. The size is fixed, so the dialog cannot be resized.
    QRect frame = PixelRect(MapDialogRect(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy, m_units));
    m_widget->setFixedSize(frame.size());
    QPoint origin = owner ? owner->window()->geometry().topLeft() : QPoint(0, 0);
    m_widget->move(origin + frame.topLeft());
    m_templateControls = dialogTemplate.controls;
    // This runs before any control exists. DescribeControls then drops any interface Qt made for a
    // radio button or group box while it was still being built.
    InstallControlAccessibility();
    CreateControls(dialogTemplate, font);
    std::vector<QWidget*> widgets;
    // m_controlHandles is in template order, so widgets[i] stands for m_templateControls[i], as
    // DescribeControls requires.
    for (const auto& control : m_controlHandles)
        widgets.push_back(control->widget);
    DescribeControls(m_templateControls, widgets);
}

DialogWindow::~DialogWindow()
{
    // Qt sends focus-out while the widgets are destroyed; nothing of it may
    // reach the dialog, whose fields may be gone already.
    m_ended = true;
    // Each link is cut before the widget and its child controls are destroyed. EndDialog then
    // finds no window, the DialogWidget forwards nothing, and the edits' callbacks, which hold
    // references to their handles, are dropped.
    m_handle.dialogWindow = nullptr;
    m_widget->Detach();
    for (auto& control : m_controlHandles)
        if (auto* edit = dynamic_cast<EditWidget*>(control->widget.data()))
            edit->notify = nullptr;
    m_widget.reset();
}

void DialogWindow::CreateControls(const DialogTemplate& dialogTemplate, const QFont& font)
{
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Each control's handle lives on the heap, so its address stays fixed while
        // m_controlHandles grows. The notify and click callbacks keep a reference to it.
        auto handle = std::make_unique<WindowHandle>();
        handle->control = control;
        QWidget* widget = CreateControl(control, *handle);
        widget->setFont(font);
        widget->setGeometry(PixelRect(MapDialogRect(control.x, control.y, control.cx, control.cy, m_units)));
        WidenToFitText(widget);
        widget->setFocusPolicy(FocusPolicyFor(control));
        widget->setEnabled(!(control.style & WS_DISABLED));
        // A control without WS_VISIBLE is still created, but it is hidden.
        widget->setVisible(control.style & WS_VISIBLE);
        handle->widget = widget;

        auto window = std::make_unique<CWnd>();
        window->m_hWnd = handle.get();
        handle->window = window.get();
        m_handle.controls.push_back(window.get());

        // Controls that take Tab focus are chained in template order, each after the previous such
        // control.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        // All three lists grow together: index i of m_controlHandles, m_controlWindows and
        // m_handle.controls is template control i.
        m_controlHandles.push_back(std::move(handle));
        m_controlWindows.push_back(std::move(window));
    }
}

QWidget* DialogWindow::CreateControl(const ControlTemplate& control, WindowHandle& handle)
{
    QWidget* parent = m_widget.get();
    // Any class other than Edit and Static is treated as a button. Its BS_ type chooses a group
    // box, a radio button or a push button.
    if (control.controlClass == ControlClass::Edit) {
        auto* edit = new EditWidget(parent);
        edit->setFrame(control.style & WS_BORDER);
        edit->notify = [this, &handle](UINT code) { Notify(handle, code); };
        return edit;
    }
    if (control.controlClass == ControlClass::Static) {
        auto* label = new QLabel(parent);
        if ((control.style & SS_TYPEMASK) == SS_ICON) {
            // An icon static shows the icon with id iconId at the label's device pixel ratio. If
            // the icon does not load, the label stays empty.
            if (HICON icon = LoadIconA(nullptr, control.iconId))
                label->setPixmap(icon->LargeFor(label->devicePixelRatioF()));
        } else {
            label->setText(TextOf(control));
            // Plain text, so a caption that looks like rich text is shown as written.
            label->setTextFormat(Qt::PlainText);
        }
        return label;
    }
    DWORD kind = control.style & BS_TYPEMASK;
    if (kind == BS_GROUPBOX)
        return new GroupBoxWidget(TextOf(control), parent);
    QAbstractButton* button = nullptr;
    if (IsRadioButton(control)) {
        button = new RadioWidget(TextOf(control), kind == BS_AUTORADIOBUTTON, parent);
    } else {
        auto* push = new QPushButton(TextOf(control), parent);
        // Only BS_DEFPUSHBUTTON is the default button. Every push button is auto-default, so in
        // QDialog a focused one takes Enter instead.
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        push->setAutoDefault(true);
        button = push;
    }
    // The dialog widget is the connection's context, so the connection ends when that widget is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, m_widget.get(), [this, &handle] { Clicked(handle); });
    // The dialog sees the button's keys first: the arrows move within the
    // group, Shift+F10 and the Menu key open the system menu.
    button->installEventFilter(m_widget.get());
    return button;
}

void DialogWindow::Clicked(WindowHandle& control)
{
    // Only automatic radio buttons clear the rest of their group. For example, with 101 to 103 in
    // one group, a click on 102 unchecks 101 and 103. Other buttons only notify.
    if (IsRadioButton(control.control) && (control.control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        for (int id : RadioGroupContaining(m_templateControls, control.control.id))
            if (id != control.control.id)
                if (auto* radio = ButtonOf(id))
                    radio->setChecked(false);
    }
    // BN_CLICKED is sent after the group is updated, so the dialog reads the new check states.
    Notify(control, BN_CLICKED);
}

QAbstractButton* DialogWindow::ButtonOf(int id) const
{
    for (const auto& control : m_controlHandles)
        if (control->control.id == id)
            return qobject_cast<QAbstractButton*>(control->widget.data());
    return nullptr;
}

void DialogWindow::Notify(WindowHandle& control, UINT code)
{
    if (m_ended)
        return;
    // The id is cut to 16 bits in the low word and the code goes in the high word, so id 1001 with
    // BN_CLICKED (0) gives wParam 1001. lParam is the control's handle, which CWnd::FromHandle
    // turns back into its CWnd.
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.control.id), static_cast<WORD>(code)), reinterpret_cast<LPARAM>(&control));
}

LRESULT DialogWindow::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // result stays 0 unless WindowProc returns.
    RunGuarded(&m_handle, [&] { result = m_dialog.WindowProc(message, wParam, lParam); });
    return result;
}

int DialogWindow::Run(bool focusFirstTabStop)
{
    // A dialog ended during OnInitDialog is never shown, and its result is returned at once.
    if (m_ended)
        return m_result;
    // An owned dialog blocks only its owner's window hierarchy; a dialog without an owner blocks
    // no other window.
    m_widget->setWindowModality(m_widget->parentWidget() ? Qt::WindowModal : Qt::NonModal);
    RunUntilFinished(*m_widget, [&] {
        m_widget->activateWindow();
        if (focusFirstTabStop)
            FocusFirstTabStop();
    });
    return m_result;
}

void DialogWindow::FocusFirstTabStop()
{
    for (const auto& control : m_controlHandles) {
        QWidget* widget = control->widget;
        // The first control in template order that can take Tab focus and is enabled and visible
        // gets it. Groups and radio selection play no part here.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void DialogWindow::End(int result)
{
    if (m_ended)
        return;
    // m_ended is set before done(), so anything done() sets off finds the window ended. A second
    // End keeps the first result.
    m_ended = true;
    m_result = result;
    m_widget->done(result);
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPosition)
{
    if (m_ended)
        return;
    // The menu is rebuilt from the handle's system menu each time, so changes made through
    // GetSystemMenu show on the next opening.
    QMenu menu(m_widget.get());
    for (const CMenu::Item& item : m_handle.systemMenu.Items()) {
        if (item.flags & MF_SEPARATOR)
            menu.addSeparator();
        else
            menu.addAction(QString::fromLocal8Bit(item.text))->setData(item.id);
    }
    QAction* chosen = menu.exec(globalPosition);
    // exec blocks, and the dialog may end while the menu is open; its choice is then dropped. The
    // item's id becomes the WM_SYSCOMMAND wParam, so SC_CLOSE reaches CWnd::DefWindowProc as a
    // close.
    if (chosen && !m_ended)
        Send(WM_SYSCOMMAND, chosen->data().toUInt(), 0);
}

bool DialogWindow::Paint()
{
    if (m_ended)
        return true;
    // The handle's painting flag is set only while WM_PAINT is handled.
    m_handle.painting = true;
    // The record notes whether the dialog's handling of WM_PAINT reached CWnd::DefWindowProc. Only
    // then does DialogWidget let QDialog paint.
    DefaultProcessingRecord record;
    Send(WM_PAINT);
    m_handle.painting = false;
    return record.Asked();
}

std::vector<ControlState> DialogWindow::States() const
{
    std::vector<ControlState> states;
    for (const auto& control : m_controlHandles) {
        QWidget* widget = control->widget;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // isVisibleTo the dialog widget, so a control counts as shown even before the dialog
        // itself is on screen.
        bool usable = widget && widget->isEnabled() && widget->isVisibleTo(m_widget.get());
        // checked is true for any checked button. The navigation reads it only for radio buttons.
        states.push_back({ usable, button && button->isChecked() });
    }
    return states;
}

std::optional<size_t> DialogWindow::IndexOf(const QWidget* widget) const
{
    for (size_t i = 0; i < m_controlHandles.size(); ++i)
        if (widget && m_controlHandles[i]->widget == widget)
            return i;
    return std::nullopt;
}

bool DialogWindow::Tab(bool forward)
{
    // When the focus is on no control of this window, IndexOf gives none and NextTabStop starts
    // from the first or last control. Returning false tells Qt that no stop was found.
    std::optional<size_t> next = NextTabStop(m_templateControls, States(), IndexOf(m_widget->focusWidget()), forward);
    if (!next)
        return false;
    // NextTabStop returns a template index, which is also the index into m_controlHandles.
    m_controlHandles[*next]->widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DialogWindow::MoveInGroup(QWidget* control, bool forward)
{
    std::optional<size_t> from = IndexOf(control);
    std::optional<size_t> next = from ? NextGroupItem(m_templateControls, States(), *from, forward) : std::nullopt;
    if (!next)
        return;
    WindowHandle& target = *m_controlHandles[*next];
    target.widget->setFocus(Qt::TabFocusReason);
    // Moving onto a radio button clicks it, which checks an automatic one, clears the rest of its
    // group and sends BN_CLICKED. Other controls only receive the focus.
    if (IsRadioButton(target.control))
        if (auto* radio = qobject_cast<QAbstractButton*>(target.widget.data()))
            radio->click();
}

// The menu opens at the control's bottom-left corner.
void DialogWindow::ShowSystemMenuAt(QWidget* control) { ShowSystemMenu(control->mapToGlobal(QPoint(0, control->height()))); }
