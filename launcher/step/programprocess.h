// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace launcher {

// The program gdb runs, held by a pidfd taken while gdb holds it: once gdb
// has reaped it, a kill through the pidfd reaches nothing, never another
// process that has been given the same id.
class ProgramProcess {
public:
    ProgramProcess() = default;
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess() { Forget(); }

    void Watch(qint64 pid); // gdb has started it (=thread-group-started)
    void Forget();          // gdb has seen it end (=thread-group-exited)
    void Kill();            // SIGKILL, if it is still there; then forgotten

private:
    int pidfd_ = -1;
};

} // namespace launcher
