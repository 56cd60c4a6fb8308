#include "platform/window/default_processing.h"

namespace {

// Messages are handled on the thread of their window.
thread_local DefaultProcessingRecord* t_innermost = nullptr;

} // namespace

DefaultProcessingRecord::DefaultProcessingRecord()
    : m_outer(t_innermost)
{
    t_innermost = this;
}

DefaultProcessingRecord::~DefaultProcessingRecord() { t_innermost = m_outer; }

void DefaultProcessingRecord::NoteAsked()
{
    if (t_innermost)
        t_innermost->m_asked = true;
}
