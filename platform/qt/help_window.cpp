#include "platform/qt/help_window.h"
#include "platform/qt/modal_loop.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

void ShowHelpWindow(QWidget* owner, const HelpResource& help)
{
    QDialog window(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setObjectName("HelpWindow");
    window.setWindowTitle(QString::fromUtf8(help.caption));
    auto* layout = new QVBoxLayout(&window);

    // A read-only text area, named after the window, which a screen reader
    // reads line by line with the caret (a text browser would be reported
    // as a label with no name).
    auto* text = new QTextEdit(&window);
    text->setObjectName("HelpText");
    text->setAccessibleName(window.windowTitle());
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    text->setMarkdown(QString::fromUtf8(help.markdown));
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);

    // Wide enough for the text's lines, tall enough for all of it in the
    // usual fonts; it scrolls otherwise.
    QFontMetrics metrics(window.font());
    window.resize(metrics.averageCharWidth() * 96, metrics.height() * 34);
    window.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Activation is asynchronous: the owner gets its focus back from us.
    QPointer<QWidget> returnTo = owner ? owner->focusWidget() : nullptr;
    RunUntilFinished(window, [&] { text->setFocus(Qt::OtherFocusReason); });
    if (owner) {
        owner->activateWindow();
        if (returnTo)
            returnTo->setFocus(Qt::ActiveWindowFocusReason);
    }
}
