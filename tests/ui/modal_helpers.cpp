/*
 * Implements the helpers that let a test act while a blocking call is open. Each helper owns a
 * QTimer, and the timer's handler runs from whatever event loop is spinning, a modal one included.
 * Watchdog fires once after its delay; WhenShown and BoxAnswerer poll every 10 ms through the
 * visible top-level widgets. Their timers die with them, so each helper acts only in the scope it
 * lives in. The lookup functions reach a window's widget through WidgetFromHandle.
 */
#include "tests/ui/modal_helpers.h"
#include "platform/window/cwnd.h"
#include "platform/qt/window_handle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

Watchdog::Watchdog(int seconds)
{
    // Single shot, so a hang is reported once.
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        ADD_FAILURE() << "watchdog: a modal window did not end; closing every window";
        // Only menus and dialogs are closed; done(Rejected) makes a dialog's exec loop return, so
        // the blocked call can unwind.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* menu = qobject_cast<QMenu*>(widget))
                menu->close();
            else if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->done(QDialog::Rejected);
        }
    });
    m_timer.start(seconds * 1000);
}

Watchdog::~Watchdog() { m_timer.stop(); }

void RunInsideModalLoop(const std::function<void()>& start, const std::function<void()>& steps)
{
    // A zero-delay timer fires only once an event loop processes events, which is the loop start
    // enters; it has to be queued before start, because start blocks.
    QTimer::singleShot(0, steps);
    start();
}

WhenShown::WhenShown(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act)
{
    // The lambda captures this, so the object must stay where it was built while its timer runs.
    QObject::connect(&m_timer, &QTimer::timeout, [this, match, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && match(widget)) {
                // The timer stops before act, because act may enter a loop of its own in which
                // another tick would match the same widget again.
                m_timer.stop();
                m_seen = true;
                act(widget);
                return;
            }
        }
    });
    m_timer.start(10);
}

BoxAnswerer::BoxAnswerer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(10);
}

void BoxAnswerer::Poll()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // A box stays visible until its click is processed, so without m_answered a later tick
        // would record and answer it twice; a QPointer turns null once its box is destroyed.
        if (!box || !box->isVisible() || std::find(m_answered.begin(), m_answered.end(), box) != m_answered.end())
            continue;
        m_answered.emplace_back(box);
        m_boxes.push_back({ box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), box->standardButtons(),
            box->parentWidget(), box->windowModality(), box->width() });
        QAbstractButton* button = nullptr;
        // If the box lacks the scripted button, button() yields nullptr and the fallback below
        // picks the first button.
        if (!m_script.empty()) {
            button = box->button(m_script.front());
            m_script.pop_front();
        }
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().front();
        if (button)
            button->click();
        // One box per tick; a later box is handled on a later tick.
        return;
    }
}

std::vector<std::string> BoxAnswerer::Texts() const
{
    std::vector<std::string> texts;
    for (const SeenBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

QWidget* WidgetOf(const CWnd& window) { return WidgetFromHandle(window.m_hWnd); }

QWidget* ControlWidget(const CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    // An unknown id gives no control and therefore nullptr.
    return control ? WidgetOf(*control) : nullptr;
}

QWidget* VisibleWindowTitled(const QString& caption)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == caption)
            return widget;
    return nullptr;
}
