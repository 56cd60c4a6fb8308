// The command line of quintaro-cli: what to run, or the exit status when
// parsing alone ended the run (help, version, wrong usage).
#pragma once

#include "cli/overwrite_policy.h"
#include "platform/core/cstring.h"

#include <optional>
#include <vector>

enum class CliCommand {
    ToBmp, // LIBRARY STRIP
    ToIco, // STRIP ORIGINAL OUTPUT
    Info,  // LIBRARY
    Diff,  // STRIP ORIGINAL
};

struct CliRequest {
    CliCommand command = CliCommand::Info;
    // The command's file names in the order the command takes them, exactly
    // as given: an empty name stays empty, blanks stay.
    std::vector<CString> names;
    OverwritePolicy overwrite = OverwritePolicy::Ask;
    // --strict: read a strip only in the form the utility writes, as the
    // dialog does.
    bool strict = false;
    // --own-colours: each icon in the colours of its own table, written as
    // a picture of colours and read back against each icon's own table.
    bool ownColours = false;
    // --quiet: nothing on success, only what went wrong.
    bool quiet = false;
};

struct ParsedCommandLine {
    std::optional<CliRequest> request;
    // Meaningful when there is no request: 0 after --help or --version,
    // kExitUsage after a usage error (already printed).
    int exitStatus = 0;
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);
