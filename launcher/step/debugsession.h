// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h" // CourseProgram: folder, title, windowTitle, topic, summary, sources, handlers
#include "steptypes.h" // StepStop, StepVariable
#include "suite.h"     // launcher::SuiteLayout: ProgramPath(), SourcePath()

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <memory>

namespace launcher {

// A program run under gdb (GDB/MI), paused at the start of each of its
// handlers and stepped through its own code only. Nothing the student types
// reaches gdb: the names sent come from the catalogue and from gdb's answers.
// Every request is asynchronous; the answer is a signal.
class DebugSession : public QObject {
    Q_OBJECT
public:
    DebugSession(const CourseProgram& program, const SuiteLayout& layout, QObject* parent = nullptr);
    ~DebugSession() override; // ends gdb and the program: nothing left behind

    // The program's environment, for tests (offscreen platform, a driver);
    // by default the launcher's own.
    void SetProgramEnvironment(const QProcessEnvironment& environment);

    // How long gdb has for each answer before the run ends as unavailable;
    // shorter in tests of a gdb that stops answering.
    void SetTimeLimit(std::chrono::milliseconds limit);

    // Whether each stop says what the line just run did (StepStop::happened);
    // on unless a benchmark compares the steps without it.
    void SetExplaining(bool explaining);

    // gdb and the program started before stepping is asked for
    // (PreparedSession does it when a program is selected): gdb takes hold
    // of the program, which waits before its window is made, and Start then
    // only releases it. Nothing is said until Start.
    void Prepare();
    void Start();                      // the program released once gdb holds it: its window opens
    void SetFollowing(bool following); // "Seguir": handlers reported as they start, without pausing
    void Next();                       // Siguiente (F10)
    void StepIn();                     // Entrar (F11): into the program's own routines only
    void StepOut();                    // Salir de la rutina (Shift+F11)
    void Continue();                   // Continuar (F5)
    // Ejecutar hasta aquí (Ctrl+F10): runs on to that line of the routine
    // where the program stands, or stops as a step would where the routine
    // returns; a line with no statement of that routine is Declined.
    void RunTo(const QString& source, int line);
    // Vigilar: the run stops wherever that variable of the last stop (a
    // name gdb gave) changes, until its routine's call returns.
    void Watch(const QString& name);
    void Unwatch(const QString& name); // Dejar de vigilar: Unwatched follows
    void Stop();                       // ends the run cleanly; Ended follows
    bool IsPaused() const;             // paused and ready for a step
    bool IsRunning() const;            // started and not yet ended

signals:
    void Paused(const launcher::StepStop& stop);         // at a handler's first line or after a step
    void HandlerStarted(const launcher::StepStop& stop); // while following (no pause), variables empty
    void Resumed();                                       // the program runs (e.g. waiting on a dialog)
    // A run-time error at a line of the program's own code: the frame's own
    // message, and the error explained with the values that caused it
    // (empty when it cannot be).
    void RuntimeError(const launcher::StepStop& where, const QString& message, const QString& explanation);
    void Ended(int exitStatus);                           // the program ended; gdb is gone
    void Declined(const QString& sentence);               // a request not run, and why; still paused
    void Watching(const QString& name);                   // Watch is set
    void Unwatched(const QString& name);                  // no longer watched
    void Unavailable(const QString& reason);              // one clear Spanish sentence: gdb missing, tracing forbidden,
                                                          // gdb refusing, silent, not understood or ended on its own

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace launcher
