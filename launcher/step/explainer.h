// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h" // StepStop, Step
#include "statementtable.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace launcher {

// "Qué ha pasado": one short Spanish sentence of what the statement just
// run did, from the statement table and the stops before and after it.
// Whether a condition held is read from where the run went next (the new
// stop against the branches and the loop's body), the values from the
// stops' variables as gdb gave them; nothing is evaluated. Where no sentence
// is sound, there is none.
class Explainer {
public:
    explicit Explainer(const StatementTable& table) : table_(table) {}

    // A handler starts: its first stop enters the loops that hold it.
    void Reset()
    {
        passes_.clear();
        callers_.clear();
        starting_ = true;
    }
    // What the statement at `from` did, the run having gone on by `step` to
    // `to`; `returned` is the value gdb says the routine left returned
    // (by Salir de la rutina, or by Siguiente from its closing brace),
    // written as the Variables table writes it; `left` the
    // variables of the loop the step left (LoopLeft), as its condition saw
    // them. Empty when no sentence is sound.
    QString Explain(const StepStop& from, Step step, const StepStop& to, const QString& returned = {},
                    const QList<StepVariable>& left = {});
    // The head line of the loop that the step from `from` to `to` left by
    // its condition, whose own variables are out of scope at `to`; 0 when none.
    int LoopLeft(const StepStop& from, Step step, const StepStop& to) const;
    // The variables whose new value the last sentence gives (StepStop::told).
    const QStringList& Told() const { return told_; }

    // A value as gdb writes it in -exec-finish's answer, as the Variables
    // table writes one: numbers as the program would write them, truths as
    // Verdadero or Falso, texts in quotes. Empty for any other value.
    static QString Written(const QString& gdbValue);

private:
    const StatementTable::Statement* StatementOf(const StepStop& stop) const;
    const StatementTable::Routine* RoutineOf(const StepStop& stop) const;
    QString Condition(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to,
                      const QList<StepVariable>& left);
    QString Loop(const StatementTable::Statement& statement, const QString& test, const StepStop& from, int to);
    QString Switch(const StatementTable::Statement& statement, const QString& test, const StepStop& to) const;
    QString RangeLoop(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to);
    QString Branch(const StatementTable::Statement& statement, const QString& test, const QString& source, int to) const;
    QString Changes(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to);
    QString Call(const StatementTable::Statement& statement, const StepStop& to) const;
    bool SharesHead(const QString& source, const StatementTable::Statement& statement,
                    StatementTable::Lines branch) const;
    // Whether a statement of the source that a stop shows starts in those lines.
    bool HasStops(const QString& source, StatementTable::Lines lines) const;
    // Back in a caller from a routine it called: what the routine returned,
    // and what the caller's statement did with it.
    QString Returned(const StepStop& from, Step step, const StepStop& caller, const StepStop& to,
                     const QString& returned, const QList<StepVariable>& left);
    // The stop of the call that `to` is in, when `to` is back in a caller of
    // the routine `from` was in (the calls it made return with it); -1 when none.
    qsizetype CallerOf(const StepStop& to) const;
    void NoteEntry(const StepStop& from, const StepStop& to);
    void EnterLoopsAt(const StepStop& to);
    void ForgetLoopsAt(const StepStop& to);

    const StatementTable& table_;
    QHash<QString, int> passes_; // a loop's source and first line -> the passes of its current entry
    bool starting_ = false;      // the next stop is a handler's first
    QStringList told_;
    QList<StepStop> callers_;    // where each routine entered by Entrar was called, outermost first
};

} // namespace launcher
