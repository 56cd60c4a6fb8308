// Measures how soon the conversion dialog appears: runs the program's own
// start-up and, when the dialog is first shown, prints the monotonic clock
// in nanoseconds and ends the process. bench/run compares that with the
// moment it started the process, so the figure covers loading the program
// and its libraries too.
#include "platform/window/win_app.h"
#include "res/quintaro_resources.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstWindowShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstWindowShown watcher;
    application.installEventFilter(&watcher);
    AfxWinMain(argc, argv, QuintaroResources());
    std::fprintf(stderr, "the dialog was never shown\n");
    return 1;
}
