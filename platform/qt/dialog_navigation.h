// Where the keyboard moves the focus in a dialog, from its template and
// the controls' current state. Tab and Shift+Tab go from tab stop to tab
// stop, leave a radio group as a whole and enter one at its selected
// button; the arrow keys go round the controls of one group.
#pragma once

#include "platform/window/dialog_template.h"

#include <optional>
#include <vector>

// A control as it is now, by template index.
struct ControlState {
    bool usable; // enabled and shown
    bool checked; // a radio button that is selected
};

// The control Tab (`forward`) or Shift+Tab leads to from the control at
// `from` (none: from before the first or after the last control).
std::optional<size_t> NextTabStop(const std::vector<ControlTemplate>& controls, const std::vector<ControlState>& states,
    std::optional<size_t> from, bool forward);

// The control an arrow key leads to from the control at `from`, within its
// group and round from its end to its start; none when no other control
// of the group can take the focus.
std::optional<size_t> NextGroupItem(const std::vector<ControlTemplate>& controls, const std::vector<ControlState>& states,
    size_t from, bool forward);

// Controls that can hold the focus at all: not statics, not group boxes.
bool TakesFocus(const ControlTemplate& control);
