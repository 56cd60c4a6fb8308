/*
 * Splits a fuzz input into a library and a strip by a little-endian length prefix, and joins the
 * two back; JoinFuzzInput writes the prefix that SplitFuzzInput reads.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>

FuzzFiles SplitFuzzInput(std::span<const std::uint8_t> input)
{
    // An input shorter than the prefix is all library and no strip.
    if (input.size() < kSplitPrefixBytes)
        return { input, {} };
    std::uint64_t declared = 0;
    for (std::size_t i = 0; i < kSplitPrefixBytes; ++i)
        declared |= std::uint64_t(input[i]) << (8 * i);
    std::span<const std::uint8_t> files = input.subspan(kSplitPrefixBytes);
    // The modulus keeps any declared length in range: with 10 bytes after the prefix, a declared
    // 25 gives 25 % 11 = 3 library bytes and 7 strip bytes.
    auto libraryBytes = static_cast<std::size_t>(declared % (files.size() + 1));
    return { files.first(libraryBytes), files.subspan(libraryBytes) };
}

std::vector<std::uint8_t> JoinFuzzInput(std::span<const std::uint8_t> library, std::span<const std::uint8_t> strip)
{
    // Sized once and filled in place: g++ 12 at -O2 takes an insert behind
    // the four prefix bytes for a write beyond them (-Warray-bounds).
    std::vector<std::uint8_t> input(kSplitPrefixBytes + library.size() + strip.size());
    auto length = static_cast<std::uint32_t>(library.size());
    for (std::size_t i = 0; i < kSplitPrefixBytes; ++i)
        input[i] = static_cast<std::uint8_t>(length >> (8 * i));
    auto libraryAt = input.begin() + static_cast<std::ptrdiff_t>(kSplitPrefixBytes);
    std::copy(library.begin(), library.end(), libraryAt);
    std::copy(strip.begin(), strip.end(), libraryAt + static_cast<std::ptrdiff_t>(library.size()));
    return input;
}
