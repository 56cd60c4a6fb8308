// Pillow's reading of picture files, the strip reader's second opinion:
// pillow_rgba.py decodes them in one run into a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PillowPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Red, green, blue, alpha from the top-left corner, row by row.
    std::vector<std::uint8_t> rgba;
};

// Decodes `files` with Pillow into `folder`; "" on success, else why not.
std::string AskPillow(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder);

// Pillow's reading of `file` from `folder`; false when Pillow did not read it.
bool PillowPixels(const std::filesystem::path& folder, const std::filesystem::path& file, PillowPicture& picture);
