/*
 * Sends every message box through one installable service; with none installed, a fallback prints
 * the box to standard error and answers at once.
 */
#include "message_box.h"

#include <cstdio>

namespace {

class StandardErrorService final : public MessageBoxService {
public:
    int Show(HWND, const CString& text, const CString& caption, UINT style) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        // Yes/No questions answer No and every other style answers OK, so nothing waits for a
        // person.
        switch (style & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDNO;
        default:
            return IDOK;
        }
    }
};

MessageBoxService* Fallback()
{
    static StandardErrorService fallback;
    return &fallback;
}

MessageBoxService*& Current()
{
    // The pointer starts at the fallback and SetMessageBoxService maps nullptr back to it, so Show
    // is never called through null.
    static MessageBoxService* service = Fallback();
    return service;
}

} // namespace

MessageBoxService* SetMessageBoxService(MessageBoxService* service)
{
    MessageBoxService* previous = Current();
    Current() = service ? service : Fallback();
    return previous;
}

int ShowMessage(const CString& text, const CString& caption, UINT style)
{
    return Current()->Show(nullptr, text, caption, style);
}

int ShowOwnedMessage(HWND owner, const CString& text, const CString& caption, UINT style)
{
    return Current()->Show(owner, text, caption, style);
}
