/*
 * Catches usage errors that the option parser misses or explains poorly, each told on standard
 * error with a hint. CheckCommandWord runs before parsing and, for a word that is neither an
 * option nor a command, suggests a command within two edits. HintDashNames runs after a refused
 * parse. CheckNames runs after a successful one and checks empty names before the output's name.
 */
#include "cli/usage_checks.h"
#include "cli/exit_status.h"
#include "cli/explanation.h"
#include "cli/console_messages.h"
#include "cli/file_roles.h"

#include "convert/conversion_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<const char*, 4> kCommands = { "to-bmp", "to-ico", "diff", "info" };
constexpr std::array<const char*, 11> kOptions = { "-h", "--help", "--version", "-y", "--yes", "-n", "--no", "--strict",
    "--own-colours", "-q", "--quiet" };
constexpr const char* kMoreHelp = "Run with --help for more information.";

bool IsOption(std::string_view argument)
{
    // Example: -yq passes as run-together short flags, while -x or --yes-please is not an option
    // here and is left to the parser.
    if (std::ranges::find(kOptions, argument) != kOptions.end())
        return true;
    // Short flags run together, as -yq.
    return argument.size() > 1 && argument[0] == '-'
        && argument.find_first_not_of("hynq", 1) == std::string_view::npos;
}

// Letters added, left out, changed, or two neighbours swapped.
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    // d[i][j] is the distance between the first i letters of a and the first j letters of b; the
    // first row and column count only additions or removals.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({ d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1]) });
            // A swap of two neighbours costs one, not two. Example: "ot-ico" against "to-ico" has
            // distance 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ExtensionOf(const CString& name)
{
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot before the last slash belongs to a folder's name and is no extension: "out.d/strip"
    // gives none.
    if (dot == CString::npos || (slash != CString::npos && dot < slash))
        return {};
    // The extension keeps its dot and is lowered, so ".PNG" matches ".png".
    return Lower(name.substr(dot));
}

struct PictureForm {
    const char* extension;
    const char* form;
};

constexpr PictureForm kOtherForms[] = { { ".jpg", "a JPEG picture" }, { ".jpeg", "a JPEG picture" }, { ".gif", "a GIF picture" },
    { ".tif", "a TIFF picture" }, { ".tiff", "a TIFF picture" }, { ".webp", "a WebP picture" } };
constexpr PictureForm kStripForms[] = { { ".bmp", "a BMP picture" }, { ".png", "a PNG picture" } };

const char* FormPromised(const std::string& extension, bool stripFormsToo)
{
    for (const PictureForm& form : kOtherForms)
        if (extension == form.extension)
            return form.form;
    // BMP and PNG names are faults only for to-ico, whose output is a library; to-bmp writes those
    // forms.
    if (stripFormsToo)
        for (const PictureForm& form : kStripForms)
            if (extension == form.extension)
                return form.form;
    return nullptr;
}

// The output of to-bmp is a BMP (or a PNG for a .png name); that of to-ico
// is an icon library, which no picture name fits.
std::optional<int> CheckOutputName(const CliRequest& request)
{
    const FileRoles roles = RolesOf(request);
    const bool library = request.command == CliCommand::ToIco;
    if (request.command != CliCommand::ToBmp && !library)
        return std::nullopt;
    const char* form = FormPromised(ExtensionOf(roles.output), library);
    if (form == nullptr)
        return std::nullopt;
    if (library) {
        SayAbout(roles.output, std::string("the name promises ") + form + ", but OUTPUT is the icon library to write");
        HintSwappedNames(request.command);
    } else {
        SayAbout(roles.output, std::string("the name promises ") + form + ", but the strip is written as a BMP, or as a PNG for a .png name");
        Hint("name the strip .bmp or .png: " + UsageOf(request.command));
    }
    return kExitUsage;
}

// The conversions show the dialog's text for a missing name first.
std::optional<int> CheckEmptyNames(const CliRequest& request)
{
    // Only the first empty name is reported, its role taken from its position among the names.
    auto empty = std::ranges::find(request.names, CString());
    if (empty == request.names.end())
        return std::nullopt;
    // to-bmp and to-ico first print the conversion's own text for a missing name; other commands
    // print only the lines below.
    if (request.command == CliCommand::ToBmp)
        PrintLine(stderr, conversion::TextOf(ConversionCause::InputOrOutputNameMissing));
    else if (request.command == CliCommand::ToIco)
        PrintLine(stderr, conversion::TextOf(ConversionCause::FileNameMissing));
    const char* role = NamesOf(request.command).at(static_cast<std::size_t>(empty - request.names.begin()));
    Say(std::string("the name given as ") + role + " is empty");
    Hint(UsageOf(request.command));
    return kExitUsage;
}

} // namespace

std::string NearestCommand(const std::string& word)
{
    std::string nearest;
    // Starting at 3 keeps only commands within two edits, and the strict comparison lets the first
    // command at the lowest distance win a tie.
    std::size_t best = 3;
    for (const char* command : kCommands) {
        std::size_t distance = EditDistance(Lower(word), command);
        if (distance < best) {
            best = distance;
            nearest = command;
        }
    }
    return nearest;
}

std::optional<int> CheckCommandWord(int argc, char** argv)
{
    // Only the first word that is not an option is judged: a command ends the check, and so does
    // an unknown option, which the parser reports.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (IsOption(word))
            continue;
        if (CommandNamed(word))
            return std::nullopt;
        if (!word.empty() && word[0] == '-')
            return std::nullopt; // an unknown option: the parser says so
        Say("'" + word + "' is not a command");
        const std::string nearest = NearestCommand(word);
        if (auto command = CommandNamed(nearest))
            Hint("did you mean " + nearest + "? " + UsageOf(*command));
        else
            Hint("the commands are to-bmp, to-ico, diff and info");
        PrintLine(stderr, kMoreHelp);
        return kExitUsage;
    }
    return std::nullopt;
}

void HintDashNames(int argc, char** argv)
{
    std::string command;
    std::vector<std::string> names;
    bool dashName = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // "--" and options are skipped wherever they stand, so a dash name after "--" is still
        // found.
        if (word == "--" || IsOption(word))
            continue;
        if (command.empty()) {
            // Words before the command are options, known or not.
            if (CommandNamed(word))
                command = word;
            continue;
        }
        // Any word after the command that starts with '-' and is not an option calls for the hint;
        // the example repeats every name after "--", in order.
        dashName = dashName || (!word.empty() && word[0] == '-');
        names.push_back(word);
    }
    // Without a command there is no example to give, so nothing is hinted.
    if (!dashName || command.empty())
        return;
    std::string example = "quintaro-cli " + command + " --";
    for (const std::string& name : names)
        example += " " + name;
    Hint("a name that begins with '-' goes after '--': " + example);
}

std::optional<int> CheckNames(const CliRequest& request)
{
    if (auto status = CheckEmptyNames(request))
        return status;
    return CheckOutputName(request);
}
