// SPDX-License-Identifier: MIT
#include "programprocess.h"

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace launcher {

void ProgramProcess::Watch(qint64 pid)
{
    Forget();
    if (pid > 0)
        pidfd_ = int(::syscall(SYS_pidfd_open, pid_t(pid), 0)); // glibc's wrapper lacks C linkage in C++
}

void ProgramProcess::Forget()
{
    if (pidfd_ >= 0)
        ::close(pidfd_);
    pidfd_ = -1;
}

void ProgramProcess::Kill()
{
    if (pidfd_ >= 0)
        ::syscall(SYS_pidfd_send_signal, pidfd_, SIGKILL, nullptr, 0);
    Forget();
}

} // namespace launcher
