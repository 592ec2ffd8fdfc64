// SPDX-License-Identifier: MIT
#pragma once

#include "miparser.h"
#include "statementtable.h"
#include "steptypes.h" // Step

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace launcher {

// The machine code of one routine as gdb disassembles it with its source
// lines (-data-disassemble -a <pc> -- 1): which line each instruction is of.
class RoutineCode {
public:
    static RoutineCode FromDisassembly(const mi::Value& answer);

    bool IsEmpty() const { return instructions_.isEmpty(); }
    // The lowest address of the code of those lines; 0 when they have none.
    quint64 Lowest(int firstLine, int lastLine) const;
    // The first address of a run of that line's code above the address; 0 when none.
    quint64 RunAbove(int line, quint64 address) const;
    // Whether the address is inline code of another file (a header's
    // always-inlined function, such as QStringLiteral's) that runs straight
    // into the code at `start`: the listing leaves such code out, and gdb
    // stops at its first instruction, shown on the line of its call.
    bool LeadsInto(quint64 address, quint64 start) const;
    // Where jumps land inside that line's code rather than at the start of a
    // run of it: gdb's steps, which stop only at such starts, run past them.
    QList<quint64> JumpsInto(int line) const;
    // Where the jump at that address lands; 0 when it is no jump.
    quint64 JumpAt(quint64 address) const { return jumps_.value(address); }
    // The line of the instruction at that address; 0 when it is not the routine's.
    int LineOf(quint64 address) const { return LineAt(address); }

private:
    int LineAt(quint64 address) const; // 0 when the address is not the routine's

    QList<std::pair<quint64, int>> instructions_; // address and line, by address
    QHash<quint64, quint64> jumps_;               // its jumps, and where each lands
};

// Where the run stops, by statement: gdb stops at each start of a line's
// code, and the compiler writes a statement over several lines (and the
// clean-up of a statement's temporaries, or of a loop's range) as several
// pieces. The student sees one stop per statement, on its first line, and
// the routine named as the code writes it; the other stops of gdb are
// stepped on by the same kind of step.
class StatementStops {
public:
    explicit StatementStops(StatementTable table) : table_(std::move(table)) {}

    const StatementTable& Table() const { return table_; }
    void Reset();                          // a handler starts: no call is known
    void Stepping(Step step) { step_ = step; } // the run goes on by this step

    struct Where {
        QString function; // as the code writes it
        int line = 0;     // the first line of its statement
    };
    // Where a stop of gdb in the program's own code is, as the student reads it.
    Where At(const QString& source, int line, const QString& gdbFunction) const;
    // The statement there, or null where the table has none.
    const StatementTable::Statement* StatementAt(const QString& source, int line, const QString& gdbFunction) const;

    // Whether gdb's stop is one the student sees: false when it is another
    // piece of a statement already shown in the same call, a line that is no
    // statement's, or the compiler's own code for a lambda.
    bool NeedsCode(const QString& source, int line, const QString& gdbFunction) const
    {
        return !table_.IsEmpty() && !code_.contains(KeyOf(source, line, gdbFunction));
    }
    void AddCode(const QString& source, int line, const QString& gdbFunction, RoutineCode code)
    {
        code_.insert(KeyOf(source, line, gdbFunction), std::move(code));
    }
    // The line to show gdb's stop at, or 0 when it is not shown.
    int Shows(const QString& source, int line, const QString& gdbFunction, quint64 pc);
    // Whether the step leaves a routine that the program's own code called
    // from the stop shown last: any step from its closing brace, Siguiente
    // from a statement on the brace's line (a routine written on one line;
    // Entrar goes into the calls it makes). It leaves by gdb's finish, which
    // tells the value the routine returns.
    bool LeavesCall(Step step) const
    {
        if (calls_.size() < 2)
            return false;
        const Call& call = calls_.last();
        return call.endShown || (step == Step::Next && call.current && call.current->last >= call.last);
    }
    // The step that goes on past a stop not shown.
    Step StepOn() const;
    // A "return;" that the compiler gave no line of its own jumps into the
    // middle of the routine's closing "}": a breakpoint there (these
    // addresses) stops it, shown on the return's line, and the next step
    // shows the closing "}" (TakeEnd) without running the program.
    QList<quint64> ReturnPaths(const QString& source, int line, const QString& gdbFunction) const;
    int TakeEnd() { return std::exchange(pendingEnd_, 0); }

private:
    struct Call {
        QString routine;                               // KeyOf it
        const StatementTable::Statement* current = nullptr; // the statement last shown
        bool endShown = false;                         // its closing "}" shown
        int last = 0;                                  // the line of its closing "}"
        quint64 shownAt = 0;                           // where gdb stood when it was shown
    };

    // A routine of the program's: gdb names all lambdas alike.
    QString KeyOf(const QString& source, int line, const QString& gdbFunction) const;
    // The statement after the one shown, when it is a return with no code.
    const StatementTable::Statement* CodelessReturnAfter(const QString& source, const StatementTable::Statement* shown,
                                                         const RoutineCode& code) const;
    // The address where the routine's code after its last statement starts: its closing "}".
    quint64 EndOf(const QString& source, int routine, const RoutineCode& code) const;

    StatementTable table_;
    QHash<QString, RoutineCode> code_;
    QList<Call> calls_;
    Step step_ = Step::None;
    int pendingEnd_ = 0;
    bool leavingInvoker_ = false; // Salir de la rutina stopped in a lambda's invoker
};

} // namespace launcher
