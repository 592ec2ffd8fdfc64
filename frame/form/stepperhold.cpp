// SPDX-License-Identifier: MIT
#include "stepperhold.h"

#include <QtGlobal>

#include <cerrno>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The launcher's socket, until the release has been read.
int& StepperSocket()
{
    static int fd = [] {
        bool ok = false;
        const int named = qEnvironmentVariableIntValue("COURSE_STEPPER_FD", &ok);
        qunsetenv("COURSE_STEPPER_FD"); // not for the programs this one may start
        return ok ? named : -1;
    }();
    return fd;
}

// One byte each way: the program's offer, the launcher's release. A launcher
// that has gone reads as a release: the program then runs as it would alone.
void OfferAndWait(int fd)
{
    const char offer = 'h';
    while (::send(fd, &offer, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) { // a launcher gone: no SIGPIPE
    }
    char release = 0;
    while (::read(fd, &release, 1) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

} // namespace

void WaitForStepper()
{
    int& fd = StepperSocket();
    if (fd >= 0)
        OfferAndWait(std::exchange(fd, -1));
}
