// A group box as the platform draws one: the frame's top line runs through
// the middle of the text, which interrupts it, and the frame fills the
// control's rectangle below that line. The controls the box groups are
// its siblings, laid out by the template inside that frame.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QPointer>

class GroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The row of the frame's top line, in the widget's coordinates.
    int FrameTop() const;
    // Where the text is drawn, in the widget's coordinates; empty without
    // text.
    QRect TextRect() const;

    // The radio buttons inside the frame, which its text labels for
    // assistive technology.
    QList<QPointer<QWidget>> labelled;

protected:
    void paintEvent(QPaintEvent* event) override;
};
