/*
 * Builds a text by putting values in place of the %1 to %9 markers in a pattern.
 */
#include "platform/core/fill_text.h"

CString FillText(const char* pattern, std::initializer_list<CString> values)
{
    CString text;
    for (const char* c = pattern; *c != '\0'; ++c) {
        const bool marker = c[0] == '%' && c[1] >= '1' && c[1] <= '9';
        const std::size_t index = marker ? std::size_t(c[1] - '1') : 0;
        // With values a and b, "%1-%3" gives "a-%3": %3 has no value and is copied.
        if (marker && index < values.size()) {
            text += values.begin()[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
