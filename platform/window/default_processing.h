// Whether the handling of a message asked for its window's default
// processing. The layer that delivers a message and needs to know opens a
// record around it; the window's default processing notes itself in the
// innermost record open. Records nest, as messages sent from a handler
// do.
#pragma once

class DefaultProcessingRecord {
public:
    DefaultProcessingRecord();
    ~DefaultProcessingRecord();
    DefaultProcessingRecord(const DefaultProcessingRecord&) = delete;
    DefaultProcessingRecord& operator=(const DefaultProcessingRecord&) = delete;

    bool Asked() const { return m_asked; }

    // Called by a window's default processing; nothing is noted when no
    // record is open.
    static void NoteAsked();

private:
    DefaultProcessingRecord* m_outer;
    bool m_asked = false;
};
