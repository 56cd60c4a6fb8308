// The thumbnailer's command line, as a desktop's thumbnail factory calls
// it: quintaro-thumbnailer [-s SIZE] INPUT OUTPUT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace thumbnail {

struct ThumbnailerArguments {
    // Taken into kMinSize to kMaxSize; 256 when not given.
    std::uint32_t size = 256;
    std::string input;
    std::string output;
};

// The arguments after the program's name; empty when they are not of the
// form above (a size that is no whole number, a missing name, one too many).
std::optional<ThumbnailerArguments> ParseThumbnailerArguments(int argc, const char* const* argv);

inline constexpr const char* kThumbnailerUsage = "usage: quintaro-thumbnailer [-s SIZE] LIBRARY OUTPUT.png";

} // namespace thumbnail
