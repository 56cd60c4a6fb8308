/*
 * Reads the thumbnailer's command line. Each `-s` takes the next argument as a size, limited to
 * the desktop's range. Every other argument is a name, and there must be exactly two: input, then
 * output.
 */
#include "thumbnailer/thumbnailer_arguments.h"

#include "thumbnailer/thumbnail_limits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace thumbnail {

namespace {

std::optional<std::uint32_t> ParseSize(const char* text)
{
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    auto [at, error] = std::from_chars(text, end, value);
    // A number of digits too large for 64 bits is still a whole number, so "99999999999999999999"
    // gives the largest size, 1024, rather than an error.
    if (error == std::errc::result_out_of_range && at == end)
        return kMaxSize;
    // Refuses an empty string, a sign and trailing text.
    if (error != std::errc() || at != end || at == text)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(value, kMinSize, kMaxSize));
}

} // namespace

std::optional<ThumbnailerArguments> ParseThumbnailerArguments(int argc, const char* const* argv)
{
    ThumbnailerArguments arguments;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-s") == 0) {
            if (i + 1 == argc)
                return std::nullopt;
            auto size = ParseSize(argv[++i]);
            if (!size)
                return std::nullopt;
            // A later `-s` replaces an earlier one.
            arguments.size = *size;
        } else {
            names.push_back(argv[i]);
        }
    }
    if (names.size() != 2 || names[0].empty() || names[1].empty())
        return std::nullopt;
    arguments.input = names[0];
    arguments.output = names[1];
    return arguments;
}

} // namespace thumbnail
