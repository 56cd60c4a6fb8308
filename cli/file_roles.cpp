#include "cli/file_roles.h"
#include "cli/explanation.h"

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
    return { names.at(1), names.at(0), {} };
}

std::string UsageOf(CliCommand command)
{
    switch (command) {
    case CliCommand::ToBmp:
        return "quintaro-cli to-bmp LIBRARY STRIP";
    case CliCommand::ToIco:
        return "quintaro-cli to-ico STRIP ORIGINAL OUTPUT";
    case CliCommand::Info:
        return "quintaro-cli info LIBRARY";
    case CliCommand::Diff:
        break;
    }
    return "quintaro-cli diff STRIP ORIGINAL";
}

void HintSwappedNames(CliCommand command) { Hint("the names may be swapped: " + UsageOf(command)); }
