/*
 * Works out which controls of a dialog template form a group and which radio buttons that group
 * holds. GroupOf walks from a control to the WS_GROUP boundaries on each side, and RadioIdsIn
 * keeps the radio buttons of that index range. The two lookups find a control by id, then take
 * either its whole group or only the part from that control on.
 */
#include "platform/qt/radio_group.h"
#include "platform/window/window_styles.h"

#include <algorithm>

bool IsRadioButton(const ControlTemplate& control)
{
    // Both manual and auto radio buttons count, but a check box of the same class does not.
    DWORD kind = control.style & BS_TYPEMASK;
    return control.controlClass == ControlClass::Button && (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON);
}

GroupRange GroupOf(const std::vector<ControlTemplate>& controls, size_t index)
{
    size_t first = index;
    // Example: with styles G, -, -, G, - and index 2, first is 0 and last is 3. Index 3 stops at
    // once on its own flag and gives 3 to 5.
    while (first > 0 && !(controls[first].style & WS_GROUP))
        --first;
    size_t last = index + 1;
    while (last < controls.size() && !(controls[last].style & WS_GROUP))
        ++last;
    return { first, last };
}

namespace {

std::vector<int> RadioIdsIn(const std::vector<ControlTemplate>& controls, GroupRange group)
{
    std::vector<int> ids;
    for (size_t i = group.first; i < group.last; ++i)
        if (IsRadioButton(controls[i]))
            ids.push_back(controls[i].id);
    return ids;
}

} // namespace

std::vector<int> RadioGroupIds(const std::vector<ControlTemplate>& controls, int firstId)
{
    // With duplicate ids the first match wins, and an unknown id gives an empty list.
    auto first = std::find_if(controls.begin(), controls.end(), [&](const ControlTemplate& c) { return c.id == firstId; });
    if (first == controls.end())
        return {};
    size_t index = static_cast<size_t>(first - controls.begin());
    // The group runs from this control, whether or not it has WS_GROUP.
    return RadioIdsIn(controls, { index, GroupOf(controls, index).last });
}

std::vector<int> RadioGroupContaining(const std::vector<ControlTemplate>& controls, int id)
{
    auto it = std::find_if(controls.begin(), controls.end(), [&](const ControlTemplate& c) { return c.id == id; });
    if (it == controls.end())
        return {};
    return RadioIdsIn(controls, GroupOf(controls, static_cast<size_t>(it - controls.begin())));
}
