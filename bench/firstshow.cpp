// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a program under test, so that the program
// itself stays untouched. When the program's first top-level window has been
// exposed and painted, it writes the monotonic time in nanoseconds to the
// file descriptor named by FIRSTSHOW_FD and ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void ReportAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    if (const char* fd = std::getenv("FIRSTSHOW_FD"))
        dprintf(std::atoi(fd), "%lld\n", nanoseconds);
    _exit(0); // no clean-up: the benchmark measures start-up only
}

class FirstShowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isTopLevel() && window->isExposed()) {
            // Queued, so that the window handles this expose (and paints) first.
            QMetaObject::invokeMethod(qApp, &ReportAndExit, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

// Runs inside the QCoreApplication constructor, before main builds the form.
void InstallFilter()
{
    qApp->installEventFilter(new FirstShowFilter(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFilter)
