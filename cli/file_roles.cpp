/*
 * Keeps one table of command words and their usage names, which serves for parsing the command
 * word, building usage lines and swapped-name hints. RolesOf maps a request's positional names to
 * the library, strip and output roles.
 */
#include "cli/file_roles.h"
#include "cli/explanation.h"

// Positions follow the usage table: to-ico takes STRIP ORIGINAL OUTPUT, so its library is names[1]
// and its strip names[0].
FileRoles RolesOf(const CliRequest& request)
{
    const auto& names = request.names;
    switch (request.command) {
    case CliCommand::ToBmp:
        return { names.at(0), {}, names.at(1) };
    case CliCommand::ToIco:
        return { names.at(1), names.at(0), names.at(2) };
    case CliCommand::Info:
        return { names.at(0), {}, {} };
    case CliCommand::Diff:
        break;
    }
    // Diff arrives here: STRIP then ORIGINAL, with no output.
    return { names.at(1), names.at(0), {} };
}

namespace {

struct CommandWord {
    CliCommand command;
    const char* word;
    std::vector<const char*> names;
};

const std::vector<CommandWord>& CommandWords()
{
    static const std::vector<CommandWord> words = {
        { CliCommand::ToBmp, "to-bmp", { "LIBRARY", "STRIP" } },
        { CliCommand::ToIco, "to-ico", { "STRIP", "ORIGINAL", "OUTPUT" } },
        { CliCommand::Diff, "diff", { "STRIP", "ORIGINAL" } },
        { CliCommand::Info, "info", { "LIBRARY" } },
    };
    return words;
}

const CommandWord& WordOf(CliCommand command)
{
    for (const CommandWord& word : CommandWords())
        if (word.command == command)
            return word;
    // A command missing from the table falls back to the first entry, to-bmp.
    return CommandWords().front();
}

} // namespace

std::optional<CliCommand> CommandNamed(const std::string& word)
{
    for (const CommandWord& entry : CommandWords())
        if (word == entry.word)
            return entry.command;
    return std::nullopt;
}

const std::vector<const char*>& NamesOf(CliCommand command) { return WordOf(command).names; }

std::string UsageOf(CliCommand command)
{
    std::string usage = std::string("quintaro-cli ") + WordOf(command).word;
    for (const char* name : WordOf(command).names)
        usage += std::string(" ") + name;
    return usage;
}

void HintSwappedNames(CliCommand command) { Hint("the names may be swapped: " + UsageOf(command)); }
