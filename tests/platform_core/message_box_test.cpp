// The message service a program has before it installs its own.
#include "platform/core/message_box.h"

#include <gtest/gtest.h>

#include <string>

// With no service installed, every message goes to standard error and
// every question is answered No, whatever buttons it offers.
TEST(FallbackMessageService, AnswersNoToQuestionsAndOkOtherwise)
{
    struct Case {
        UINT style;
        int answer;
    };
    const Case cases[] = {
        { MB_OK | MB_ICONINFORMATION, IDOK },
        { MB_OKCANCEL, IDOK },
        { MB_YESNO | MB_ICONQUESTION, IDNO },
        { MB_YESNOCANCEL | MB_ICONQUESTION, IDNO },
    };
    MessageBoxService* installed = SetMessageBoxService(nullptr);
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int answer = ShowMessage("Replace the file?", "Quintaro", c.style);
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.answer) << "style " << c.style;
        EXPECT_NE(printed.find("Quintaro: Replace the file?"), std::string::npos);
    }
    SetMessageBoxService(installed);
}
