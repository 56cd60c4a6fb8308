/*
 * Runs the Python script kept beside this source once over a list of files so that Pillow writes
 * each decoded picture into a folder, then reads one result back. AskPillow must run before
 * PillowPixels, and the folder links them. Each result is named after its file's name plus
 * ".rgba": width, then height, four bytes each in the machine's byte order, then the pixel bytes.
 */
#include "tests/convert/pillow_reading.h"

#include "tests/convert/shell_tools.h"
#include "tests/support/temp_dir.h"

#include <cstring>

namespace fs = std::filesystem;

std::string AskPillow(const std::vector<fs::path>& files, const fs::path& folder)
{
    std::string python = PythonWithPillow();
    if (python.empty())
        return kPillowMissing;
    // The script is found through this source file's own directory, so the tests must run where
    // the source tree is present.
    std::string command = python + " " + Quoted((fs::path(__FILE__).parent_path() / "pillow_rgba.py").string()) + " " + Quoted(folder.string());
    for (const fs::path& file : files)
        command += " " + Quoted(file.string());
    std::string printed;
    // A nonzero exit status returns the script's printed output as the reason.
    if (RunShell(command, printed) != 0)
        return "pillow_rgba.py failed: " + printed;
    return {};
}

bool PillowPixels(const fs::path& folder, const fs::path& file, PillowPicture& picture)
{
    fs::path decoded = folder / (file.filename().string() + ".rgba");
    if (!fs::exists(decoded))
        return false;
    std::vector<std::uint8_t> bytes = ReadFileBytes(decoded.string());
    // Fewer than 8 bytes cannot even hold the width and height.
    if (bytes.size() < 8)
        return false;
    std::memcpy(&picture.width, bytes.data(), 4);
    std::memcpy(&picture.height, bytes.data() + 4, 4);
    picture.rgba.assign(bytes.begin() + 8, bytes.end());
    return true;
}
