#include "cli/console_code_page.h"

// A terminal here takes the bytes as the user's locale has them.
ScopedUtf8Console::ScopedUtf8Console() = default;
ScopedUtf8Console::~ScopedUtf8Console() = default;

void WriteText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }
