// The start-up makes the Qt application itself here (no test environment
// makes one first): Qt must not act on the program's arguments, and it
// still follows the environment.
#include "platform/window/win_app.h"
#include "tests/ui/layer_test_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// Defaults differ from the expected values. direction starts as RightToLeft, so the test passes
// only if the application really reports LeftToRight.
struct SeenByTheApplication {
    QString platform;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QString style;
    QString title;
    size_t arguments = 0;
};

class ObservingApp : public CWinApp {
public:
    SeenByTheApplication seen;

    // Takes what Qt was started with while inside the start-up. Returning FALSE ends the start-up
    // after this step, as in the RecordingApp tests.
    BOOL InitInstance() override
    {
        seen.platform = QGuiApplication::platformName();
        seen.direction = QGuiApplication::layoutDirection();
        seen.style = QApplication::style()->name();
        seen.title = QGuiApplication::applicationDisplayName();
        seen.arguments = m_arguments.size();
        return FALSE;
    }
};

TEST(StartUpArguments, QtActsOnNoneOfThemAndFollowsTheEnvironment)
{
    // The platform comes from the environment. The "-platform minimal" argument below must not
    // override it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LayerResources layer;
    ObservingApp app;
    char name[] = "/usr/bin/quintaro";
    char reverse[] = "-reverse";
    char style[] = "-style";
    char windows[] = "windows";
    char platform[] = "-platform";
    char minimal[] = "minimal";
    char title[] = "-qwindowtitle";
    char other[] = "Other";
    // Each Qt option is followed by its value. The count of 8 includes the program name and leaves
    // out the null terminator.
    char* argv[] = { name, reverse, style, windows, platform, minimal, title, other, nullptr };
    AfxWinMain(8, argv, layer.resources);

    EXPECT_EQ(app.seen.platform.toStdString(), "offscreen");
    EXPECT_EQ(app.seen.direction, Qt::LeftToRight);
    EXPECT_NE(app.seen.style.toLower().toStdString(), "windows");
    EXPECT_NE(app.seen.title.toStdString(), "Other");
    // No argument is consumed: all 8, with the program name, stay in m_arguments.
    EXPECT_EQ(app.seen.arguments, 8u) << "the application object keeps every argument";
}

} // namespace
