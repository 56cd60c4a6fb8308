// What the dialog program answers before it opens a window: --help and
// --version, and the one line that says it needs a graphical display when
// there is none, where Qt would abort with a message about reinstalling.
#pragma once

#include <optional>

// The exit status when the program ends here, or none to start the dialog.
std::optional<int> AnswerBeforeWindowSystem(int argc, char** argv);
