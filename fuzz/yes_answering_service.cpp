/*
 * Keeps every box's text and answers Yes to Yes/No and Yes/No/Cancel boxes, and OK to any other
 * box.
 */
#include "fuzz/yes_answering_service.h"

YesAnsweringService::YesAnsweringService()
    : m_installed(this)
{
}

int YesAnsweringService::Show(HWND, const CString& text, const CString&, UINT style)
{
    m_texts.push_back(text);
    UINT buttons = style & MB_TYPEMASK;
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
        ++m_questions;
        return IDYES;
    }
    return IDOK;
}
