#include "platform/qt/group_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// Room between the frame line and the text on either side.
constexpr int kTextPadding = 2;

QString ShownText(const QString& text)
{
    QString shown = text;
    return shown.remove(QLatin1Char('&'));
}

} // namespace

int GroupBoxWidget::FrameTop() const { return fontMetrics().height() / 2; }

QRect GroupBoxWidget::TextRect() const
{
    if (title().isEmpty())
        return {};
    QFontMetrics metrics = fontMetrics();
    // The text begins one average character in from the frame's left edge.
    int left = metrics.averageCharWidth();
    int width = std::min(metrics.horizontalAdvance(ShownText(title())), this->width() - 2 * left);
    return QRect(left, 0, std::max(width, 0), metrics.height());
}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect text = TextRect();
    QRect frame(0, FrameTop(), width(), height() - FrameTop());

    // The frame, etched as the platform's group boxes are, with a gap for
    // the text.
    painter.save();
    if (!text.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(text.adjusted(-kTextPadding, 0, kTextPadding, 0)));
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    painter.restore();

    if (!text.isEmpty())
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
            QPalette::WindowText);
}
