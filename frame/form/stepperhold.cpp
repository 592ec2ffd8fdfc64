// SPDX-License-Identifier: MIT
#include "stepperhold.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QtGlobal>

#include <cerrno>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket, and whether the program has offered itself through it.
struct Stepper {
    int fd = -1;
    bool offered = false;
};

Stepper& TheStepper()
{
    static Stepper stepper = [] {
        bool ok = false;
        const int named = qEnvironmentVariableIntValue("COURSE_STEPPER_FD", &ok);
        qunsetenv("COURSE_STEPPER_FD"); // not for the programs this one may start
        return Stepper{ok ? named : -1, false};
    }();
    return stepper;
}

// One byte each way: the program's offer, the launcher's release. A launcher
// that has gone reads as a release: the program then runs as it would alone.
void Offer(Stepper& stepper)
{
    const char offer = 'h';
    while (::send(stepper.fd, &offer, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) { // a launcher gone: no SIGPIPE
    }
    stepper.offered = true;
}

void WaitForRelease(int fd)
{
    char release = 0;
    while (::read(fd, &release, 1) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { // once this paint is on the screen
                if (Stepper& stepper = TheStepper(); stepper.fd >= 0 && !stepper.offered)
                    Offer(stepper);
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void WaitForStepper()
{
    Stepper& stepper = TheStepper();
    if (stepper.fd < 0)
        return;
    if (!stepper.offered)
        Offer(stepper);
    WaitForRelease(std::exchange(stepper.fd, -1));
}

void OfferToStepperOncePainted(QWidget& window)
{
    if (TheStepper().fd >= 0)
        window.installEventFilter(new FirstPaint(&window));
}
