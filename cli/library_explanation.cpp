/*
 * Explains why a command's library could not be used by probing the file for what it really is. An
 * open failure gives the system's reason or the file's nature, plus a swap hint when the name is
 * missing and another argument is a library. A refusal by the reader names a picture, a Windows
 * icon, an empty file, another version or damage.
 */
#include "cli/library_explanation.h"
#include "cli/explanation.h"
#include "cli/file_probe.h"
#include "cli/file_roles.h"
#include "cli/library_reading.h"

#include "library/records.h"

#include <string>

namespace {

// Probes every other name on the command line; any library among them suggests the library was
// given in the wrong position.
bool AnotherNameIsALibrary(const CliRequest& request, const CString& name)
{
    for (const CString& other : request.names)
        if (other != name && ProbeFile(other).kind == FileKind::IconLibrary)
            return true;
    return false;
}

void HintForAPicture(const CliRequest& request)
{
    if (request.command == CliCommand::Info)
        Hint("info describes an icon library; quintaro-cli diff STRIP ORIGINAL tells how a strip would be read back");
    else
        HintSwappedNames(request.command);
}

void ExplainWhatItIs(const CliRequest& request, const CString& name, const FileProbe& probe)
{
    switch (probe.kind) {
    case FileKind::Bmp:
    case FileKind::Png:
        SayAbout(name, "is " + KindText(probe.kind) + ", not a Glyphboard icon library");
        HintForAPicture(request);
        return;
    case FileKind::WindowsIcon:
        SayAbout(name, "is a Windows icon, not a Glyphboard icon library");
        Hint("Glyphboard icon libraries carry the extension .ico too, but only the Glyphboard icon editor makes them");
        return;
    case FileKind::Empty:
        SayAbout(name, "is an empty file, not a Glyphboard icon library");
        return;
    case FileKind::IconLibrary:
        // A refused library whose version matches is reported as damaged.
        if (probe.version != kLibraryVersion)
            SayAbout(name, "is a Glyphboard icon library of version " + std::to_string(probe.version) + "; only version "
                    + std::to_string(kLibraryVersion) + " is read");
        else
            SayAbout(name, "is a Glyphboard icon library, but damaged: a part that its headers point to is missing or cut short");
        return;
    default:
        break;
    }
    // For any other file, one shorter than IconFileHeader cannot hold the header; for example, a
    // 10-byte file is reported as 10 bytes long. A longer file simply lacks the signature.
    if (probe.size < sizeof(IconFileHeader))
        SayAbout(name, "is " + std::to_string(probe.size) + " bytes long, too short for a Glyphboard icon library (its header alone takes "
                + std::to_string(sizeof(IconFileHeader)) + " bytes)");
    else
        SayAbout(name, "is not a Glyphboard icon library: it lacks the library's signature");
}

} // namespace

void ExplainUnopenableInput(const CString& name)
{
    const FileProbe probe = ProbeFile(name);
    switch (probe.kind) {
    case FileKind::Missing:
    case FileKind::Unreadable:
        SayAbout(name, probe.reason);
        return;
    case FileKind::Folder:
        SayAbout(name, "is a folder, not a file");
        return;
    case FileKind::NotRegular:
        SayAbout(name, "is a device, not a file");
        return;
    default:
        break;
    }
    // Reached for a regular file that the probe could open but the library could not.
    SayAbout(name, "cannot be opened: it may be open in another program");
}

void ExplainUnopenableLibrary(const CliRequest& request, const CString& name)
{
    ExplainUnopenableInput(name);
    // The swap hint is given only when this name does not exist and another name is a library.
    if (ProbeFile(name).kind == FileKind::Missing && AnotherNameIsALibrary(request, name))
        HintSwappedNames(request.command);
}

void ExplainRefusedLibrary(const CliRequest& request, const CString& name) { ExplainWhatItIs(request, name, ProbeFile(name)); }

// Both failures return false; OpenAndReadLibrary has already shown the reader's text before the
// explanation is added.
bool ReadLibraryOrExplain(const CliRequest& request, CIconLibraryFile& library, const CString& name)
{
    switch (OpenAndReadLibrary(library, name)) {
    case LibraryReading::Read:
        return true;
    case LibraryReading::Unopenable:
        ExplainUnopenableLibrary(request, name);
        break;
    case LibraryReading::Refused:
        ExplainRefusedLibrary(request, name);
        break;
    }
    return false;
}
