#include "platform/qt/dialog_navigation.h"
#include "platform/qt/radio_group.h"
#include "platform/window/window_styles.h"

bool TakesFocus(const ControlTemplate& control)
{
    if (control.controlClass == ControlClass::Static)
        return false;
    return !(control.controlClass == ControlClass::Button && (control.style & BS_TYPEMASK) == BS_GROUPBOX);
}

namespace {

// The index `steps` places on from `start`, round within [first, last).
size_t Step(size_t start, size_t steps, bool forward, size_t first, size_t last)
{
    size_t size = last - first;
    size_t offset = (start - first) % size;
    return first + (forward ? (offset + steps) % size : (offset + size - steps % size) % size);
}

// The selected, usable radio button of the group at `index`, if any.
std::optional<size_t> SelectedInGroup(const std::vector<ControlTemplate>& controls, const std::vector<ControlState>& states, size_t index)
{
    GroupRange group = GroupOf(controls, index);
    for (size_t i = group.first; i < group.last; ++i)
        if (IsRadioButton(controls[i]) && states[i].usable && states[i].checked)
            return i;
    return std::nullopt;
}

} // namespace

std::optional<size_t> NextTabStop(const std::vector<ControlTemplate>& controls, const std::vector<ControlState>& states,
    std::optional<size_t> from, bool forward)
{
    size_t count = controls.size();
    if (count == 0)
        return std::nullopt;
    // Without a control to start from, the first step is the first (or,
    // backwards, the last) control itself.
    size_t start = from ? *from : (forward ? 0 : count - 1);
    size_t firstStep = from ? 1 : 0;
    bool fromRadio = from && IsRadioButton(controls[*from]);
    GroupRange fromGroup = from ? GroupOf(controls, *from) : GroupRange { 0, 0 };
    for (size_t steps = firstStep; steps < firstStep + count; ++steps) {
        size_t i = Step(start, steps, forward, 0, count);
        const ControlTemplate& control = controls[i];
        if (!(control.style & WS_TABSTOP) || !TakesFocus(control) || !states[i].usable)
            continue;
        // The radio group the focus is in counts as one stop: Tab leaves it.
        if (fromRadio && IsRadioButton(control) && fromGroup.Contains(i))
            continue;
        if (IsRadioButton(control))
            return SelectedInGroup(controls, states, i).value_or(i);
        return i;
    }
    return std::nullopt;
}

std::optional<size_t> NextGroupItem(const std::vector<ControlTemplate>& controls, const std::vector<ControlState>& states,
    size_t from, bool forward)
{
    GroupRange group = GroupOf(controls, from);
    for (size_t steps = 1; steps < group.last - group.first; ++steps) {
        size_t i = Step(from, steps, forward, group.first, group.last);
        if (TakesFocus(controls[i]) && states[i].usable)
            return i;
    }
    return std::nullopt;
}
