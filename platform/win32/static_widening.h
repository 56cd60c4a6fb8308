// Text statics made wide enough for their text.
#pragma once

#include <windows.h>

// Widens each text static of `dialog` whose text, in the control's own
// font, is wider than the control, so that no word is cut or wrapped onto
// a line the control has no room for; it grows to the right and nothing
// else moves. The font a system gives the template's face can be wider
// than the face it was drawn for.
void WidenStaticsToFitText(HWND dialog);
