/*
 * Parses the arguments of quintaro-cli with CLI11 into a CliRequest, or into the exit status when
 * parsing alone ends the run. A fixed table of four subcommands, each with its names in order,
 * becomes CLI11 subcommands whose required positionals fill one vector of names per subcommand,
 * while the main command's flags fill local booleans. A check of the raw arguments runs before
 * CLI11 parses, and a check of the assembled request runs after. Either check can end the run with
 * its own status. The request takes the command and names of whichever subcommand CLI11 marks as
 * parsed.
 */
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/usage_checks.h"

#include <CLI/CLI.hpp>

namespace {

// Printed below the main help; the order of names in each line matches the positionals declared
// for that subcommand in Subcommands.
constexpr const char* kFooter =
    "Commands and the order of their names:\n"
    "  quintaro-cli [OPTIONS] to-bmp LIBRARY STRIP\n"
    "  quintaro-cli [OPTIONS] to-ico STRIP ORIGINAL OUTPUT\n"
    "  quintaro-cli [OPTIONS] diff STRIP ORIGINAL\n"
    "  quintaro-cli [OPTIONS] info LIBRARY\n"
    "A name that begins with '-' goes after '--'.\n\n"
    "Exit status: 0 written, 1 failed, 2 wrong usage, 3 not written because\n"
    "the overwrite of an existing file was declined.";

struct Positional {
    const char* name;
    const char* description;
};

constexpr const char* kStripToWrite = "The strip bitmap to write; a name ending in .png writes an 8-bit palette PNG";
constexpr const char* kStripToRead = "The edited strip: a BMP of any common form or a PNG picture";

constexpr const char* kOwnColours =
    "to-bmp: show each icon in the colours of its own colour table (a 24-bit BMP, or an RGB PNG for a .png name); to-ico "
    "and diff: take each icon's pixels by colour against its own table";

struct Subcommand {
    CliCommand command;
    const char* name;
    const char* description;
    std::vector<Positional> positionals;
};

// Built on the first call and kept for the run. ParseCommandLine indexes its names and apps
// vectors by the position of each entry here, so all three stay in step.
const std::vector<Subcommand>& Subcommands()
{
    static const std::vector<Subcommand> subcommands = {
        { CliCommand::ToBmp, "to-bmp", "Convert the icon library LIBRARY into the strip bitmap STRIP",
            { { "LIBRARY", "The icon library to read" },
                { "STRIP", kStripToWrite } } },
        { CliCommand::ToIco, "to-ico", "Write the pixels of the strip bitmap STRIP into OUTPUT, a copy of the icon library ORIGINAL",
            { { "STRIP", kStripToRead },
                { "ORIGINAL", "The icon library the strip was made from" }, { "OUTPUT", "The icon library to write" } } },
        { CliCommand::Info, "info", "Describe what the icon library LIBRARY holds; writes nothing",
            { { "LIBRARY", "The icon library to read" } } },
        { CliCommand::Diff, "diff",
            "Tell how the strip bitmap STRIP would be read back into the icon library ORIGINAL and how many pixels of each "
            "icon it changes; writes nothing. Exit status 0 when it would convert, 1 when not",
            { { "STRIP", "The edited strip bitmap to read" }, { "ORIGINAL", "The icon library the strip was made from" } } },
    };
    return subcommands;
}

// Adds the subcommand with one required text positional per name. The
// options of the main command stay valid after the names (fallthrough).
CLI::App* AddSubcommand(CLI::App& app, const Subcommand& subcommand, std::vector<CString>& names)
{
    CLI::App* sub = app.add_subcommand(subcommand.name, subcommand.description);
    sub->fallthrough();
    sub->footer("The options -y/--yes, -n/--no, -q/--quiet, --strict and --own-colours are accepted here too.");
    // Sized before any option is bound, because CLI11 keeps a reference to each element and a
    // later resize would move them.
    names.resize(subcommand.positionals.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        sub->add_option(subcommand.positionals[i].name, names[i], subcommand.positionals[i].description)->required();
    return sub;
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv)
{
    CLI::App app { "Converts Glyphboard icon libraries into strip bitmaps and back.", "quintaro-cli" };
    app.footer(kFooter);
    // Exactly one subcommand: none, or a second one, is a parse error ending in the usage status.
    app.require_subcommand(1);
    // CLI11 takes "/name" for an option on Windows by default; there it is a
    // file name from the root of the current drive.
    app.allow_windows_style_options(false);
    // CLI11 reports --version through a parse exception, which the catch below turns into status 0
    // after printing.
    app.set_version_flag("--version", std::string("quintaro-cli ") + QUINTARO_VERSION);

    bool yes = false;
    bool no = false;
    CLI::Option* yesFlag = app.add_flag("-y,--yes", yes, "Answer Yes when asked whether to overwrite an existing file");
    CLI::Option* noFlag = app.add_flag("-n,--no", no, "Answer No when asked whether to overwrite an existing file");
    // Giving both -y and -n is a parse error rather than one silently winning.
    yesFlag->excludes(noFlag);
    bool quiet = false;
    app.add_flag("-q,--quiet", quiet, "Print nothing on success, only what went wrong");
    bool strict = false;
    CLI::Option* strictFlag = app.add_flag("--strict", strict,
        "Read a strip only in the form this utility writes (8-bit BMP, 40-byte header, uncompressed, bottom-up), as the dialog does");
    bool ownColours = false;
    CLI::Option* ownColoursFlag = app.add_flag("--own-colours", ownColours, kOwnColours);
    // A strip of colours is what --strict refuses.
    ownColoursFlag->excludes(strictFlag);

    const auto& subcommands = Subcommands();
    // The outer vector gets its full size before AddSubcommand binds into its elements, so the
    // inner vectors never relocate while CLI11 points at them.
    std::vector<std::vector<CString>> names(subcommands.size());
    std::vector<CLI::App*> apps;
    for (std::size_t i = 0; i < subcommands.size(); ++i)
        apps.push_back(AddSubcommand(app, subcommands[i], names[i]));

    ParsedCommandLine parsed;
    // Runs before CLI11 parses, so its status takes the place of whatever CLI11 would have
    // reported for the same arguments.
    if (auto status = CheckCommandWord(argc, argv)) {
        parsed.exitStatus = *status;
        return parsed;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version go to standard output with status 0; every other
        // error is printed to standard error with the hint to --help.
        parsed.exitStatus = app.exit(error) == 0 ? 0 : kExitUsage;
        if (parsed.exitStatus != 0)
            HintDashNames(argc, argv);
        return parsed;
    }

    CliRequest request;
    // Only one subcommand can be parsed because of require_subcommand(1), so at most one iteration
    // assigns.
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        if (apps[i]->parsed()) {
            request.command = subcommands[i].command;
            request.names = names[i];
        }
    }
    // The flags exclude each other, so at most one is set; with neither, the question is put to
    // the user.
    request.overwrite = yes ? OverwritePolicy::Yes : no ? OverwritePolicy::No : OverwritePolicy::Ask;
    request.strict = strict;
    request.quiet = quiet;
    request.ownColours = ownColours;
    // Sees the whole request, options included, after CLI11 has accepted the syntax.
    if (auto status = CheckNames(request)) {
        parsed.exitStatus = *status;
        return parsed;
    }
    parsed.request = request;
    return parsed;
}
