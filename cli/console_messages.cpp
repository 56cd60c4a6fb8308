#include "cli/console_messages.h"
#include "cli/console_code_page.h"
#include "cli/terminal_question.h"

#include <algorithm>

namespace {

bool IsQuestion(UINT style) { return (style & MB_TYPEMASK) == MB_YESNO; }

// Plain messages ("Conversion complete.") and notes tell of a success.
bool TellsOfSuccess(UINT style)
{
    const UINT icon = style & MB_ICONMASK;
    return icon == 0 || icon == MB_ICONINFORMATION;
}

// The question and the answer given for the user, on one line.
void PrintAnswered(const CString& question, const char* answer)
{
    CString line = question;
    std::ranges::replace(line, '\n', ' ');
    PrintLine(stderr, line + " " + answer);
}

} // namespace

void PrintLine(std::FILE* stream, const CString& text)
{
    WriteText(stream, text);
    if (text.empty() || text.back() != '\n')
        WriteText(stream, "\n");
    // Both streams often share a terminal: keep the order of the messages.
    std::fflush(stream);
}

std::FILE* StreamFor(UINT style) { return (style & MB_ICONMASK) == 0 ? stdout : stderr; }

ConsoleMessageService::ConsoleMessageService(OverwritePolicy policy, bool quiet)
    : m_policy(policy)
    , m_quiet(quiet)
{
}

int ConsoleMessageService::Show(HWND, const CString& text, const CString&, UINT style)
{
    if (IsQuestion(style))
        return AnswerQuestion(text);
    if (!(m_quiet && TellsOfSuccess(style)))
        PrintLine(StreamFor(style), text);
    return IDOK;
}

// The only question the engine asks is whether to overwrite an existing
// output file; it carries the warning icon and so goes to standard error.
int ConsoleMessageService::AnswerQuestion(const CString& text)
{
    switch (m_policy) {
    case OverwritePolicy::Yes:
        if (!m_quiet)
            PrintAnswered(text, "Yes (--yes).");
        return IDYES;
    case OverwritePolicy::No:
        PrintAnswered(text, "No (--no).");
        return IDNO;
    case OverwritePolicy::Ask:
        break;
    }
    if (StandardInputIsTerminal())
        return AskOnTerminal(text) ? IDYES : IDNO;
    PrintAnswered(text, "No, as standard input is not a terminal; --yes overwrites.");
    return IDNO;
}
