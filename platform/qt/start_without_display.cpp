/*
 * Decides from the arguments and environment, before Qt starts, whether the program ends at once
 * and with which status. The checks run in order, so --help and --version answer even when no
 * display is named.
 */
#include "platform/qt/start_without_display.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Status 1: the dialog could not start.
constexpr int kNoDisplay = 1;

// Each argument after the program's name must equal a spelling exactly. An empty `b` means only
// `a` counts.
bool Given(int argc, char** argv, std::string_view a, std::string_view b = {})
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (argv[i] == a || (!b.empty() && argv[i] == b)))
            return true;
    return false;
}

bool Set(const char* variable)
{
    const char* value = std::getenv(variable);
    // A variable that is set to the empty string counts as unset.
    return value && *value;
}

// Qt picks its platform from QT_QPA_PLATFORM, else X11 or Wayland, which
// need their display named in the environment.
bool DisplayNamed() { return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

} // namespace

std::optional<int> AnswerBeforeWindowSystem(int argc, char** argv)
{
    if (Given(argc, argv, "--help", "-h")) {
        std::fputs("Usage: quintaro\n"
                   "The Quintaro Conversion Utility: one dialog that converts Glyphboard icon\n"
                   "libraries into strip bitmaps and back. It takes no options and needs a\n"
                   "graphical display; F1 in the dialog shows its help.\n"
                   "The same conversions on the command line: quintaro-cli --help\n",
            stdout);
        return 0;
    }
    if (Given(argc, argv, "--version")) {
        std::fputs("quintaro " QUINTARO_VERSION "\n", stdout);
        return 0;
    }
    // Any one of the three names is enough, and its value is not checked.
    if (!DisplayNamed()) {
        std::fputs("quintaro: needs a graphical display; the command line is quintaro-cli\n", stderr);
        return kNoDisplay;
    }
    return std::nullopt;
}
