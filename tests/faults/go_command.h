// One conversion through the Go command, run as a front end runs it (under
// the exception guard), on files of its own: what it showed, and what the
// library and the output hold afterwards.
#pragma once

#include "platform/core/fault_injection.h"
#include "platform/core/message_box.h"
#include "tests/support/library_builder.h"
#include "tests/support/temp_dir.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Shown {
    std::string text;
    std::string caption;
    UINT style;
    HWND owner;
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& shown, std::ostream* out);

// What a file holds; nothing when it does not exist.
using FileState = std::optional<std::vector<std::uint8_t>>;
FileState StateOf(const std::string& path);

// The output as it stood at one moment of a run. On Windows nobody else
// reads a file while the command holds it open: then only its length is
// known (on Linux its bytes always are).
struct OutputSnapshot {
    bool known = true;
    FileState state;
    std::uintmax_t heldLength = 0;
};

class GoCommand {
public:
    // The window the command's own boxes and the guard's reports belong to.
    static HWND const kOwner;

    // Direction 0 converts a library of three icons, two of them with
    // grids, to a strip; direction 1 converts an edited strip of it back.
    // With `existingOutput`, every run finds an earlier output of other
    // bytes in its place and is told Yes when it asks to replace it.
    explicit GoCommand(int direction, bool existingOutput = false);

    // Puts the output back as it was before any run (removed, or the
    // earlier output), then runs the command with the hooks installed for
    // the run alone. Boxes are recorded without ever being refused memory
    // themselves.
    void Run(fault_injection::AllocationRefuser refuser = {}, fault_injection::FileFaultHook fileFaults = {});

    const std::vector<Shown>& Messages() const { return m_messages; }
    // The first `count` boxes of an untouched run, then `last`, if any.
    std::vector<Shown> MessagesUpTo(std::size_t count, std::optional<Shown> last = std::nullopt) const;
    // Files in the folder that are neither the library, the strip nor the output.
    std::vector<std::string> StrayFiles() const;
    FileState Output() const { return StateOf(outputPath); }
    OutputSnapshot Snapshot() const;
    bool LibraryUntouched() const { return StateOf(libraryPath) == FileState(library.bytes); }
    // Descriptors (on Windows, handles) the last run left open that were
    // not open before it (held_files.h).
    int DescriptorsLeftOpen() const { return m_descriptorsAfter - m_descriptorsBefore; }

    // The boxes the command may end with.
    static Shown Warning(const std::string& text, HWND owner = nullptr);
    static Shown FileReport(const std::string& text);
    static Shown OutOfMemory();
    static Shown Complete();
    Shown Question() const;

    const int direction;
    TempDir dir;
    LibraryImage library;
    CString libraryPath, stripPath, outputPath;
    // What the output holds before each run, and what an untouched run
    // leaves there, with the boxes it shows.
    FileState previousOutput;
    std::vector<std::uint8_t> finalOutput;
    std::vector<Shown> untouchedMessages;

private:
    CString m_input, m_original;
    int m_descriptorsBefore = 0;
    int m_descriptorsAfter = 0;
    std::vector<Shown> m_messages;
};

// Expects the output of the last run to be `before`: its bytes, or only its
// length where they were not known. False when only the length was compared.
bool ExpectOutputAsIn(const GoCommand& go, const OutputSnapshot& before);

// The names of a conversion in reports: "library to strip", "strip to library".
const char* DirectionName(int direction);

// The names of a run's setting in reports: "new output", "existing output".
const char* OutputName(bool existingOutput);

// After a run: every file closed (no descriptor left over, and each file
// opens exclusively again), no file left beside them, no global
// or heap block left over since `blocksBefore`, and, in the sanitizer
// build, nothing leaked at all.
void ExpectCleanAfterRun(const GoCommand& go, long long blocksBefore);
