// Which controls form a group: a group begins at a control with WS_GROUP
// (or at the first control) and ends before the next control with
// WS_GROUP. A radio group is the radio buttons of one group.
#pragma once

#include "platform/window/dialog_template.h"

#include <cstddef>
#include <vector>

bool IsRadioButton(const ControlTemplate& control);

// The template indices [first, last) of the group that control `index`
// is part of.
struct GroupRange {
    size_t first;
    size_t last;
    bool Contains(size_t index) const { return index >= first && index < last; }
};
GroupRange GroupOf(const std::vector<ControlTemplate>& controls, size_t index);

// The ids of the group's radio buttons in template order; empty when
// `firstId` is no control of `controls`.
std::vector<int> RadioGroupIds(const std::vector<ControlTemplate>& controls, int firstId);
// The radio buttons of the group that control `id` is part of.
std::vector<int> RadioGroupContaining(const std::vector<ControlTemplate>& controls, int id);
