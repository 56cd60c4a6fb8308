#include "cli/output_explanation.h"
#include "cli/explanation.h"
#include "cli/file_probe.h"
#include "cli/file_roles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The input that the output names again, under whatever spelling, or none.
const char* InputNamed(const FileRoles& roles)
{
    if (!roles.library.empty() && SameFile(roles.output, roles.library))
        return roles.stripRead.empty() ? "the library being read" : "the original library";
    if (!roles.stripRead.empty() && SameFile(roles.output, roles.stripRead))
        return "the strip being read";
    return nullptr;
}

// The system's reason why the existing file `name` cannot be written, found
// by opening it for update, which changes nothing; empty when it can be.
std::string WriteRefusal(const CString& name)
{
    std::FILE* file = std::fopen(name.c_str(), "r+b");
    if (file == nullptr)
        return std::generic_category().message(errno);
    std::fclose(file);
    return {};
}

bool ReadOnly(const fs::path& path)
{
    std::error_code error;
    const fs::perms perms = fs::status(path, error).permissions();
    return !error && (perms & fs::perms::owner_write) == fs::perms::none;
}

void SayWhy(const CliRequest& request, const FileRoles& roles)
{
    const CString& output = roles.output;
    const std::string usage = UsageOf(request.command);
    if (const char* input = InputNamed(roles)) {
        SayAbout(output, std::string("is ") + input + "; the output must be another file");
        Hint("name another output file: " + usage);
        return;
    }
    const FileProbe probe = ProbeFile(output);
    const fs::path folder = fs::path(output).parent_path();
    if (probe.kind == FileKind::Folder) {
        SayAbout(output, "is a folder");
        Hint("name a file in it: " + usage);
    } else if (probe.kind == FileKind::NotRegular) {
        SayAbout(output, "is a device, not a file that can take the output");
        Hint(request.command == CliCommand::ToIco ? "quintaro-cli diff STRIP ORIGINAL reads a strip without writing anything"
                                                  : "quintaro-cli info LIBRARY reads a library without writing anything");
    } else if (probe.kind == FileKind::Missing && !folder.empty() && !fs::is_directory(folder)) {
        SayAbout(output, "the folder " + folder.string() + " does not exist");
    } else if (probe.kind != FileKind::Missing) {
        const std::string refusal = WriteRefusal(output);
        if (refusal.empty()) {
            // The new output is written beside the existing one and then
            // takes its place, so its folder must take a new file too.
            SayAbout(output, "cannot be replaced: it may be open in another program, or its folder may not take new files");
            Hint("close it elsewhere or let its folder take new files, or name another output file");
        } else {
            SayAbout(output, refusal);
            Hint("make it writable, or name another output file");
        }
    } else if (ReadOnly(folder.empty() ? fs::path(".") : folder)) {
        SayAbout(output, "its folder is read-only");
    } else {
        SayAbout(output, "cannot be created: the folder may not take new files");
    }
}

} // namespace

void ExplainUnopenableOutput(const CliRequest& request) { SayWhy(request, RolesOf(request)); }
