// What assistive technology learns about a dialog's controls, taken from
// its template the way the platform's own dialogs tell it: a control
// without a text of its own (an edit) is named by the static text right
// before it, radio buttons are radio buttons whichever way the layer keeps
// their group, and a group box's text labels the radio buttons inside it.
// Nothing of this changes what the dialog draws.
#pragma once

#include "platform/window/dialog_template.h"

#include <vector>

class QWidget;

// Gives Qt's accessibility the layer's own interfaces for its radio
// buttons and group boxes; needs the QApplication, does nothing the second
// time.
void InstallControlAccessibility();

// Names and relations for a dialog's controls; `widgets[i]` stands for
// `controls[i]`.
void DescribeControls(const std::vector<ControlTemplate>& controls, const std::vector<QWidget*>& widgets);
