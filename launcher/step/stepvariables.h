// SPDX-License-Identifier: MIT
#pragma once

#include "debugsession.h" // StepStop, StepVariable
#include "miparser.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace launcher {

// How the run was last resumed.
enum class Step { None, Next, In, Out, Continue };

// The calls of the program's routines, as far as the stops have shown them,
// and so which of a routine's locals hold a value yet: the variables of a
// stop as the step view lists them.
class CallTracker {
public:
    // A handler starts: no call of the program's is known any more.
    void Reset();
    // The run goes on by this step.
    void Stepping(Step step) { lastStep_ = step; }
    // Fills the stop's variables from -course-frame-variables' answer.
    void Describe(StepStop& stop, const mi::Value& answer);

private:
    // One call of a routine. A local has its value once the line that
    // declares it has run in this call: a line has run when a Siguiente or
    // Entrar from it stopped again in this call. A block entered anew (a
    // loop's body on its next pass) loses the lines that declare its
    // variables, which run again.
    struct Activation {
        quint64 frame = 0; // its stack pointer: a deeper call's is lower
        QString function;
        QSet<int> linesRun;
        QSet<QString> blocks;
        QHash<QString, QString> values;
    };

    QList<Activation> activations_;
    Step lastStep_ = Step::None;
    quint64 lastFrame_ = 0;
    int lastLine_ = 0;
};

} // namespace launcher
