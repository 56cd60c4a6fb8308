/*
 * Asks a yes/no question on standard error and reads the answer line by line from standard input,
 * repeating a short prompt after each unclear line.
 */
#include "cli/terminal_question.h"
#include "cli/console_code_page.h"

#include <cctype>
#include <cstdio>

namespace {

enum class Answer { Yes, No, Unclear };

Answer Interpret(const CString& line)
{
    CString word;
    // Spaces anywhere are dropped and letters lowered, so " Y e s " counts as yes.
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (word == "y" || word == "yes")
        return Answer::Yes;
    if (word == "n" || word == "no")
        return Answer::No;
    return Answer::Unclear;
}

// One line of standard input without its newline; false at the end.
bool ReadLine(CString& line)
{
    line.clear();
    int c;
    while ((c = std::fgetc(stdin)) != EOF) {
        if (c == '\n')
            return true;
        line += static_cast<char>(c);
    }
    // A last line without a newline still counts; an empty one at the end does not.
    return !line.empty();
}

} // namespace

bool AskOnTerminal(const CString& question)
{
    WriteText(stderr, question + " (y/n) ");
    std::fflush(stderr);
    CString line;
    while (ReadLine(line)) {
        switch (Interpret(line)) {
        case Answer::Yes:
            return true;
        case Answer::No:
            return false;
        case Answer::Unclear:
            WriteText(stderr, "Please answer y or n: ");
            std::fflush(stderr);
            break;
        }
    }
    // The input ended without an answer, and the newline ends the prompt's line.
    std::fputc('\n', stderr);
    return false;
}
