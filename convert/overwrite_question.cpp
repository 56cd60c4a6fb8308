/*
 * Asks before an existing output is replaced: a name that cannot be opened for reading counts as
 * absent, and only an answer of No stops the write.
 */
#include "convert/overwrite_question.h"

#include "convert/conversion_texts.h"
#include "library/messages.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"

namespace conversion {

bool MayWriteOutput(const char* outputName)
{
    CFile existing;
    if (!existing.Open(outputName, CFile::modeRead))
        return true;
    existing.Close();
    int answer = ShowMessage(OverwriteQuestion(outputName), kUtilityCaption, MB_ICONWARNING | MB_YESNO);
    return answer != IDNO;
}

} // namespace conversion
