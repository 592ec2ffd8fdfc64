// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h" // StepStop

#include <QList>
#include <QString>

namespace launcher {

// The variables watched with "Vigilar": each is a gdb watchpoint on a
// variable of one call of a routine (known by its frame's stack pointer, as
// -course-frame-variables gives it), which gdb deletes when that call
// returns. Their values are kept as the step view writes them, so that a
// change is said as the table shows it: «suma pasa de 6 a 10.»
class Watches {
public:
    // A stop reported in the call of that frame: its watched variables are
    // marked, and while watching, the stop says what changed.
    void Reported(StepStop& stop, const QString& frame, bool watching);
    // gdb watches that variable of the last stop's call with that watchpoint.
    void Add(const QString& number, const QString& name);
    // gdb has deleted the watchpoint: its call has returned.
    void Remove(const QString& number);
    bool IsWatched(const QString& name) const; // in the last stop's call
    QString Number(const QString& name) const; // gdb's watchpoint on it in the last stop's call; "" if none
    bool InLastCall() const;                   // some variable of the last stop's call is watched

private:
    struct Watch {
        QString number; // gdb's
        QString name;
        QString frame;
        QString value;  // as last shown
        QString spoken; // and as last spoken
    };

    QList<Watch> watches_;
    QString frame_;              // the last stop's call
    QList<StepVariable> shown_;  // and its variables
};

} // namespace launcher
