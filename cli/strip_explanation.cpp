/*
 * Turns a refused or oversized strip into messages on what the file is, how its size compares with
 * the library's strip, and where the first refused pixel lies within its icon, each followed by a
 * hint. ExplainStripRefusal picks the explanation by refusal cause and falls back to the file's
 * probed kind. CheckStripSize runs before the conversion and stops it only for a strip enlarged by
 * a whole factor. Names come from RolesOf, and sizes come from DeclaredSizeOf and the
 * StripExpectation passed in.
 */
#include "cli/strip_explanation.h"
#include "cli/explanation.h"
#include "cli/file_probe.h"
#include "cli/file_roles.h"
#include "cli/library_explanation.h"

#include <string>

using conversion::StripRefusal;
using conversion::StripRefusalCause;
using std::to_string;

namespace {

std::string SizeText(std::uint64_t width, std::uint64_t height) { return to_string(width) + " x " + to_string(height); }

std::string ExpectedText(const StripExpectation& strip, const CString& library)
{
    return "the strip of " + library + " is " + SizeText(strip.width, strip.height) + " pixels";
}

// The forms that only --strict refuses, and files that are no strip at all.
void ExplainForm(const CliRequest& request, const CString& strip)
{
    const FileProbe probe = ProbeFile(strip);
    if (probe.kind == FileKind::IconLibrary) {
        SayAbout(strip, "is a Glyphboard icon library, not a strip picture");
        HintSwappedNames(request.command);
    } else if (probe.kind == FileKind::Empty || probe.kind == FileKind::WindowsIcon) {
        SayAbout(strip, "is " + KindText(probe.kind) + ", not a strip picture");
        Hint("quintaro-cli to-bmp LIBRARY STRIP writes the strip of a library");
    } else if (request.strict && probe.kind == FileKind::Png) {
        SayAbout(strip, "is a PNG picture; --strict reads only the BMP this utility writes");
        Hint("without --strict, quintaro-cli reads PNG strips and BMP of every common form");
    } else if (request.strict && probe.kind == FileKind::Bmp) {
        SayAbout(strip, "is a BMP of another form; --strict reads only the BMP this utility writes (8-bit, 40-byte header, "
                        "uncompressed, bottom-up)");
        Hint("without --strict, quintaro-cli reads BMP of every common form and PNG strips");
    } else {
        SayAbout(strip, "is cut short or damaged");
    }
}

void ExplainSize(const CliRequest& request, const CString& strip, const std::optional<StripExpectation>& expected)
{
    const FileRoles roles = RolesOf(request);
    const auto size = DeclaredSizeOf(strip);
    // A size that could not be read is only said to differ, and the library's size is added only
    // when the library could be read.
    std::string text = size ? "the picture is " + SizeText(size->width, size->height) + " pixels" : "the picture is of another size";
    if (expected)
        text += ", " + ExpectedText(*expected, roles.library);
    SayAbout(strip, text);
    Hint("the strip may belong to another library or have been cropped; quintaro-cli to-bmp " + roles.library + " STRIP makes it again");
}

void ExplainPixel(const CString& strip, const StripRefusal& refusal, const std::optional<StripExpectation>& expected)
{
    const auto size = DeclaredSizeOf(strip);
    // Without the library's layout or the picture's height the pixel cannot be placed, and nothing
    // is said.
    if (!expected || !size)
        return;
    // refusal.x and refusal.y count from the strip's top-left corner; a pixel above every icon
    // gives no line.
    if (auto pixel = LocatePixel(*expected, size->height, refusal.x, refusal.y))
        SayAbout(strip, "the first such pixel is icon " + to_string(pixel->icon) + "'s pixel x = " + to_string(pixel->x) + ", y = "
                + to_string(pixel->y) + " (from the icon's top-left corner); in the strip, x = " + to_string(refusal.x) + ", y = "
                + to_string(refusal.y));
}

void HintColours(const CliRequest& request, const StripRefusal& refusal, const std::optional<StripExpectation>& expected)
{
    const FileRoles roles = RolesOf(request);
    // Transparency and a colour foreign to one icon's table each get their own hint and stop; any
    // other cause is a colour missing from the strip's table.
    if (refusal.cause == StripRefusalCause::NotOpaque) {
        Hint("save the strip without transparency: flatten the picture or remove its alpha channel");
        return;
    }
    if (refusal.cause == StripRefusalCause::ColoursMissingFromIcon) {
        Hint("paint each icon only in colours of its own table, with anti-aliasing and smoothing off; a colour picked from another "
             "icon may not be in this icon's table");
        return;
    }
    Hint("paint only in colours of the strip's colour table, with anti-aliasing and smoothing off (a pencil, not a brush)");
    // The strip carries the first icon's table, so with differing tables a colour of another icon
    // may be missing from it; --own-colours is suggested.
    if (expected && expected->tablesDiffer)
        Hint("the icons of " + roles.library + " have different colour tables: make the strip with quintaro-cli to-bmp --own-colours "
            + roles.library + " STRIP, and convert it back with --own-colours");
}

} // namespace

void ExplainUnopenableStrip(const CliRequest& request)
{
    const FileRoles roles = RolesOf(request);
    // When STRIP names the library being read, the hint on swapped names replaces the system's
    // reason.
    if (SameFile(roles.stripRead, roles.library)) {
        SayAbout(roles.stripRead, "is the original library, which is being read; STRIP is the strip picture");
        HintSwappedNames(request.command);
        return;
    }
    ExplainUnopenableInput(roles.stripRead);
}

void ExplainStripRefusal(const CliRequest& request, const StripRefusal& refusal, const std::optional<StripExpectation>& expected)
{
    const CString& strip = RolesOf(request).stripRead;
    // Size causes and colour causes have their own explanations; every other cause, known or not,
    // falls through to ExplainForm after the switch.
    switch (refusal.cause) {
    case StripRefusalCause::Narrower:
    case StripRefusalCause::FewerRows:
    case StripRefusalCause::FarTooLarge:
        ExplainSize(request, strip, expected);
        return;
    case StripRefusalCause::ColoursMissing:
    case StripRefusalCause::ColoursMissingFromIcon:
    case StripRefusalCause::NotOpaque:
        ExplainPixel(strip, refusal, expected);
        HintColours(request, refusal, expected);
        return;
    case StripRefusalCause::NoMemory:
        SayAbout(strip, "there is not enough memory to read it");
        return;
    case StripRefusalCause::Damaged:
        SayAbout(strip, "is damaged");
        return;
    default:
        break;
    }
    ExplainForm(request, strip);
}

bool CheckStripSize(const CliRequest& request, const std::optional<StripExpectation>& expected)
{
    const FileRoles roles = RolesOf(request);
    const auto size = DeclaredSizeOf(roles.stripRead);
    // The conversion goes on unchecked when either size is unknown or the library's strip is
    // empty; a width of 0 would also divide by zero below.
    if (!expected || !size || expected->width == 0 || expected->height == 0)
        return true;
    const std::uint64_t width = size->width;
    const std::uint64_t height = size->height;
    // A smaller picture goes on to the conversion, which refuses it with its own cause; an exact
    // match needs no note.
    if (width < expected->width || height < expected->height || (width == expected->width && height == expected->height))
        return true;
    const std::string found = "the picture is " + SizeText(width, height) + " pixels, " + ExpectedText(*expected, roles.library);
    // Example: expected 16 x 48, picture 32 x 96: factor 2, 32 = 2 x 16 and 96 = 2 x 48, so it is
    // refused as enlarged; a 40 x 96 picture also gives factor 2, but 40 is not 32, so it only
    // gets the note.
    const std::uint64_t factor = width / expected->width;
    if (factor >= 2 && width == factor * expected->width && height == factor * expected->height) {
        SayAbout(roles.stripRead, found + ": it is " + to_string(factor) + " times as wide and as tall, enlarged, and its icons would come "
                "back scrambled; nothing is written");
        Hint("scale it back to " + SizeText(expected->width, expected->height) + " pixels without smoothing, as: convert " + roles.stripRead
            + " -filter point -resize " + to_string(expected->width) + "x" + to_string(expected->height) + "! STRIP.bmp");
        return false;
    }
    // The note names the ignored columns, the ignored rows, or both joined by "and"; the rows
    // above are the ones ignored because icons fill the strip from the bottom.
    std::string ignored;
    if (width > expected->width)
        ignored = "the columns right of the first " + to_string(expected->width);
    if (height > expected->height)
        ignored += (ignored.empty() ? "the rows above the lowest " : " and the rows above the lowest ") + to_string(expected->height);
    // --quiet drops only the note; the conversion still goes on.
    if (!request.quiet)
        SayAbout(roles.stripRead, "note: " + found + "; " + ignored + " are ignored");
    return true;
}
