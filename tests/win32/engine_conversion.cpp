/*
 * Runs the engine's conversion straight into the scratch file, reads back the bytes it wrote and
 * removes that file, so a test can compare them with the dialog's output.
 */
#include "tests/win32/engine_conversion.h"
#include "convert/run_conversion.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

std::vector<std::uint8_t> ConvertedByTheEngine(int direction, const std::string& input, const std::string& original,
    const std::string& scratch)
{
    MessageRecorder quiet;
    RunConversion(direction, input, scratch, original, nullptr);
    std::vector<std::uint8_t> bytes = ReadFileBytes(scratch);
    std::filesystem::remove(scratch);
    return bytes;
}
