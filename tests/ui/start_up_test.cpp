// The start-up: the order of the application's steps, the title, F1 and
// the exception guard around the dispatch of a dialog's messages.
#include "platform/core/application_title.h"
#include "platform/core/exceptions.h"
#include "platform/window/win_app.h"
#include "tests/support/message_recorder.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Logs each start-up step it overrides, in call order. instance lets a test run its own code
// inside InitInstance.
class RecordingApp : public CWinApp {
public:
    std::vector<std::string> calls;
    std::function<void()> instance;

    BOOL InitApplication() override
    {
        calls.push_back("InitApplication");
        return TRUE;
    }
    BOOL InitInstance() override
    {
        calls.push_back("InitInstance");
        if (instance)
            instance();
        return FALSE;
    }
    int ExitInstance() override
    {
        calls.push_back("ExitInstance");
        // A distinct value that shows AfxWinMain returns ExitInstance's result.
        return 7;
    }

    DECLARE_MESSAGE_MAP()
};

// Maps ID_HELP to CWinApp::OnHelp, so that F1 reaches the help handling.
BEGIN_MESSAGE_MAP(RecordingApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

int StartUp(const ResourceModule& resources)
{
    // The arrays are writable because argv is char**. "--ignored" checks that extra arguments are
    // kept.
    char name[] = "/opt/tools/quintaro";
    char argument[] = "--ignored";
    char* argv[] = { name, argument, nullptr };
    return AfxWinMain(2, argv, resources);
}

TEST(StartUp, RunsTheStepsInOrderAndEndsWithExitInstance)
{
    LayerResources layer;
    RecordingApp app;
    // Constructing the application already makes it the one AfxGetApp returns, before any start-up
    // step.
    EXPECT_EQ(AfxGetApp(), &app);
    // Logging m_strAppName from inside InitInstance shows the name equals GetApplicationTitle by
    // then.
    app.instance = [&] { app.calls.push_back(app.m_strAppName); };
    EXPECT_EQ(StartUp(layer.resources), 7);
    EXPECT_EQ(app.calls, (std::vector<std::string> { "InitApplication", "InitInstance", GetApplicationTitle(), "ExitInstance" }));
    EXPECT_EQ(app.m_arguments.size(), 2u);
}

// Runs the test dialog as the main window of a started application.
template<typename Steps>
void RunAsMainWindow(RecordingApp& app, LayerResources& layer, TestDialog& dialog, Steps steps)
{
    // The dialog runs modally inside InitInstance, and the steps run while it is shown. dialog is
    // captured by reference, so it must outlive StartUp.
    app.instance = [&] {
        app.m_pMainWnd = &dialog;
        RunDialog(dialog, steps);
    };
    StartUp(layer.resources);
    // After the dialog ends, the start-up clears the main-window pointer.
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the ended main window is still the main window";
}

TEST(StartUp, F1WithoutHelpInTheResourcesReportsThatHelpCannotBeLaunched)
{
    LayerResources layer;
    RecordingApp app;
    TestDialog dialog;
    RunAsMainWindow(app, layer, dialog, [&] {
        MessageRecorder recorder;
        // The layer resources contain no help, so F1 yields one warning box owned by the dialog.
        QTest::keyClick(ControlWidget(dialog, kFirstEdit), Qt::Key_F1);
        ASSERT_EQ(recorder.Messages().size(), 1u);
        const RecordedMessage& message = recorder.Messages().front();
        EXPECT_EQ(message.text, "Failed to launch help.");
        EXPECT_EQ(message.caption, GetApplicationTitle());
        EXPECT_EQ(message.style, MB_ICONWARNING | MB_OK);
        EXPECT_EQ(message.owner, dialog.m_hWnd);
    });
}

TEST(StartUp, AnExceptionInAHandlerIsReportedAndTheDialogGoesOn)
{
    LayerResources layer;
    RecordingApp app;
    TestDialog dialog;
    RunAsMainWindow(app, layer, dialog, [&] {
        MessageRecorder recorder;
        // The guard turns the thrown exception into an error box whose text includes the path.
        dialog.action = [] { throw CFileException(CFileException::diskFull, 28, "/tmp/out.bmp"); };
        QTest::mouseClick(Control<QPushButton>(dialog, kActionButton), Qt::LeftButton);
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_EQ(recorder.Messages()[0].text, "Disk full while accessing /tmp/out.bmp.");
        EXPECT_EQ(recorder.Messages()[0].caption, GetApplicationTitle());
        EXPECT_EQ(recorder.Messages()[0].style, MB_ICONERROR | MB_OK);
        EXPECT_EQ(recorder.Messages()[0].owner, dialog.m_hWnd);

        // With no action, a second click shows the dialog still dispatches after the exception.
        // The log then holds one "action" per click.
        dialog.action = nullptr;
        QTest::mouseClick(Control<QPushButton>(dialog, kActionButton), Qt::LeftButton);
        EXPECT_TRUE(WidgetOf(dialog)->isVisible());
        EXPECT_EQ(dialog.log, (std::vector<std::string> { "action", "action" }));
    });
}

} // namespace
