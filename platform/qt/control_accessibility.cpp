#include "platform/qt/control_accessibility.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/dialog_navigation.h"
#include "platform/qt/group_box.h"
#include "platform/window/window_styles.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A control's text as it is read out: without the mnemonic marks, "&&"
// standing for one '&'.
QString TextWithoutMnemonic(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size())
                break;
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

// Qt reports a checkable button that is not auto-exclusive as a check box;
// the layer's radio buttons are not auto-exclusive because the layer keeps
// their groups itself, so they get an interface of their own.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(RadioWidget* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return TextWithoutMnemonic(Radio()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Radio()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    // A press is a click, so that the dialog hears of it as of the mouse's.
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (widget()->isEnabled())
                Radio()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && Radio()->group)
            if (QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Radio()->group.data()))
                relations.append({ group, QAccessible::Label });
        return relations;
    }

private:
    RadioWidget* Radio() const { return static_cast<RadioWidget*>(widget()); }
};

// The group box is a sibling of the buttons it frames, not their parent,
// so Qt's own interface would label nothing.
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return TextWithoutMnemonic(Box()->title());
        return QAccessibleWidget::text(kind);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            for (const QPointer<QWidget>& labelled : Box()->labelled)
                if (QAccessibleInterface* control = labelled ? QAccessible::queryAccessibleInterface(labelled.data()) : nullptr)
                    relations.append({ control, QAccessible::Labelled });
        return relations;
    }

private:
    GroupBoxWidget* Box() const { return static_cast<GroupBoxWidget*>(widget()); }
};

QAccessibleInterface* ControlInterface(const QString&, QObject* object)
{
    if (auto* radio = dynamic_cast<RadioWidget*>(object))
        return new RadioAccessible(radio);
    if (auto* box = dynamic_cast<GroupBoxWidget*>(object))
        return new GroupBoxAccessible(box);
    return nullptr;
}

// Qt asks for a widget's interface while the widget is being constructed,
// when it is not yet one of ours, and keeps the one it got: that one goes,
// so that the next question reaches the factory with the finished widget.
void DropEarlyInterface(QWidget* widget)
{
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(widget);
    if (early && !dynamic_cast<RadioAccessible*>(early) && !dynamic_cast<GroupBoxAccessible*>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

bool IsStaticText(const ControlTemplate& control)
{
    return control.controlClass == ControlClass::Static && (control.style & SS_TYPEMASK) != SS_ICON && control.text && *control.text;
}

// Edits show what the user typed, not a name: like a control whose own
// text is empty, they take the static text before them as their name.
bool NamedByPreviousStatic(const ControlTemplate& control)
{
    return TakesFocus(control) && (control.controlClass == ControlClass::Edit || !control.text || !*control.text);
}

bool Inside(const ControlTemplate& inner, const ControlTemplate& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx && inner.y + inner.cy <= outer.y + outer.cy;
}

void NameByLabel(QWidget* control, const ControlTemplate& label, QWidget* labelWidget)
{
    QString text = QString::fromLocal8Bit(label.text);
    control->setAccessibleName(TextWithoutMnemonic(text));
    // A buddy gives the labelled-by relation both ways. A label whose text
    // holds '&' would then draw it as a mnemonic: that one names the
    // control without the relation, and looks as it did.
    if (auto* qlabel = qobject_cast<QLabel*>(labelWidget); qlabel && !text.contains(QLatin1Char('&')))
        qlabel->setBuddy(control);
}

void LabelByGroupBox(const std::vector<ControlTemplate>& controls, const std::vector<QWidget*>& widgets, size_t boxIndex)
{
    auto* box = dynamic_cast<GroupBoxWidget*>(widgets[boxIndex]);
    if (!box || !controls[boxIndex].text || !*controls[boxIndex].text)
        return;
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* radio = dynamic_cast<RadioWidget*>(widgets[i]);
        if (radio && Inside(controls[i], controls[boxIndex])) {
            radio->group = box;
            box->labelled.append(radio);
        }
    }
}

} // namespace

void InstallControlAccessibility() { QAccessible::installFactory(ControlInterface); }

void DescribeControls(const std::vector<ControlTemplate>& controls, const std::vector<QWidget*>& widgets)
{
    for (size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        const ControlTemplate& control = controls[i];
        if (dynamic_cast<RadioWidget*>(widgets[i]) || dynamic_cast<GroupBoxWidget*>(widgets[i]))
            DropEarlyInterface(widgets[i]);
        if (i > 0 && NamedByPreviousStatic(control) && IsStaticText(controls[i - 1]))
            NameByLabel(widgets[i], controls[i - 1], widgets[i - 1]);
        if (control.controlClass == ControlClass::Button && (control.style & BS_TYPEMASK) == BS_GROUPBOX)
            LabelByGroupBox(controls, widgets, i);
    }
}
