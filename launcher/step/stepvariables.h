// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h" // StepStop, StepVariable, Step
#include "miparser.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace launcher {

// A text as printers.py sends it: hexadecimal UTF-16.
QString TextOfHex(const QString& hex);

// A value of -course-frame-variables' answer as the program would write it.
QString WrittenValue(const mi::Value& value);
// A list of -course-frame-variables' answer (a loop's "left"), each variable
// with its name and its value as WrittenValue writes it.
QList<StepVariable> WrittenVariables(const mi::Value& list);

// The calls of the program's routines, as far as the stops have shown them,
// and so which of a routine's locals hold a value yet: the variables of a
// stop as the step view lists them.
class CallTracker {
public:
    // A handler's breakpoint is reached: the calls known so far have
    // returned, unless the handler is called by one of them (a handler of
    // one form that calls another's).
    void Reset() { handlerStarts_ = true; }
    // The run goes on by this step.
    void Stepping(Step step)
    {
        lastStep_ = step;
        reachedByRun_ = false;
    }
    // The next stop is reached by running on in the same call (Ejecutar
    // hasta aquí, a watched variable's change): every variable in scope there
    // declared above its line has its value, as C++ lets no jump pass a
    // declaration into its scope.
    void ReachedByRun() { reachedByRun_ = true; }
    // Fills the stop's variables from -course-frame-variables' answer.
    void Describe(StepStop& stop, const mi::Value& answer);

private:
    // One call of a routine. A local has its value once a line at or after
    // its declaration has run in this call since the block that holds it was
    // entered: statements of one block run in the order of their lines, and
    // a declaration over several lines has run once any line after its first
    // has. A line has run when a Siguiente or Entrar from it stopped again
    // in this call, or came back to it from a deeper call (gdb ends the
    // caller's line first). A block entered anew (a loop's body on its next
    // pass) declares its variables again.
    struct Activation {
        quint64 frame = 0; // its stack pointer: a deeper call's is lower
        QString function;
        int line = 0;                        // where it last stood
        int clock = 0;                       // counts the stops of this call
        QHash<int, int> lineRunAt = {};      // line -> the stop when it last ran
        QHash<QString, int> enteredAt = {};  // block -> the stop when it was entered
        QHash<QString, QString> values = {}; // as shown at the last stop
        bool HasRunSince(int firstLine, int since) const;
    };

    QList<Activation> activations_;
    Step lastStep_ = Step::None;
    bool handlerStarts_ = false;
    bool reachedByRun_ = false;
};

} // namespace launcher
