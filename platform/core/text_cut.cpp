#include "platform/core/text_cut.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a character takes, told by its first byte; 0 for a byte that
// cannot begin one.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Whether a character of `length` bytes begins at `start`, all of it in
// `text`.
bool IsWholeCharacter(std::string_view text, std::size_t start, std::size_t length)
{
    if (length < 2 || length > text.size() - start)
        return false;
    for (std::size_t i = start + 1; i < start + length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace

std::size_t CutLength(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // Walk back over at most three continuation bytes to the character's
    // first byte; the cut moves before it only when a whole UTF-8
    // character begins there and reaches past the limit.
    std::size_t start = limit;
    while (start > 0 && limit - start < 3 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[start]));
    if (start < limit && start + length > limit && IsWholeCharacter(text, start, length))
        return start;
    return limit;
}
