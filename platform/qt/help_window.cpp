#include "platform/qt/help_window.h"
#include "platform/qt/modal_loop.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

void ShowHelpWindow(QWidget* owner, const HelpResource& help)
{
    QDialog window(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setObjectName("HelpWindow");
    window.setWindowTitle(QString::fromUtf8(help.caption));
    auto* layout = new QVBoxLayout(&window);

    auto* text = new QTextBrowser(&window);
    text->setMarkdown(QString::fromUtf8(help.markdown));
    text->setOpenLinks(false);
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
    RunUntilFinished(window, [&] { buttons->button(QDialogButtonBox::Close)->setFocus(); });
    if (owner) {
        owner->activateWindow();
        if (returnTo)
            returnTo->setFocus(Qt::ActiveWindowFocusReason);
    }
}
