#include "tests/faults/held_files.h"

#include <filesystem>

int OpenDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

std::uintmax_t HeldLength(const std::string& path) { return std::filesystem::file_size(path); }
