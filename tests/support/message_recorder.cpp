/*
 * Stands in for the message-box service, set up through m_installed, and records every box shown.
 * Only Yes/No boxes take answers from the scripted queue.
 */
#include "tests/support/message_recorder.h"

MessageRecorder::MessageRecorder()
    : m_installed(this)
{
}

int MessageRecorder::Show(HWND owner, const CString& text, const CString& caption, UINT style)
{
    m_messages.push_back({ owner, text, caption, style });
    // Any box other than Yes/No is answered IDOK.
    if ((style & MB_TYPEMASK) != MB_YESNO)
        return IDOK;
    if (m_answers.empty())
        return IDNO;
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<std::string> MessageRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& message : m_messages)
        texts.push_back(message.text);
    return texts;
}
