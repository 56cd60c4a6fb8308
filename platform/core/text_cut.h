// Where a text may be cut short without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

// The longest length, at most `limit` bytes, at which `text` can be cut
// without leaving part of a UTF-8 character at its end: the programs' text
// is UTF-8 (on Windows, their code page by their manifest). Bytes that are
// not UTF-8, as text in another code page can be, are cut where asked.
std::size_t CutLength(std::string_view text, std::size_t limit);
