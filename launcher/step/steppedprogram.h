// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace launcher {

// The program under "Paso a paso", started by the launcher as "Abrir" starts
// it, so that its window opens as quickly; gdb attaches to it while it does.
// The frame offers the program through a socket (COURSE_STEPPER_FD, see
// frame/form/stepperhold.h) before its window is made, and the program
// waits there until Release. Being the launcher's own child, the program
// ends with the launcher (PR_SET_PDEATHSIG), and its id is never reused
// before the launcher has seen it end: a kill never reaches another process.
class SteppedProgram : public QObject {
    Q_OBJECT
public:
    explicit SteppedProgram(QObject* parent = nullptr);
    ~SteppedProgram() override; // kills a program still running: gdb must have let it go

    // Started with its output discarded; where Yama restricts tracing, the
    // launcher and its descendants (gdb) are named as its tracers.
    bool Start(const QString& path, const QProcessEnvironment& environment);
    qint64 Id() const { return program_.processId(); }
    void Release(); // gdb holds it: its handlers may run
    // SIGKILL. A program gdb holds ends only once gdb has seen it end or let
    // it go: Reap waits for it after that.
    void Kill();
    void Reap();

signals:
    void Offered();              // it waits for gdb before its window is made
    void Finished(int exitCode); // it has ended (1 when killed)

private:
    QProcess program_;
    int socket_ = -1; // the launcher's end
    std::unique_ptr<QSocketNotifier> offers_;
};

} // namespace launcher
