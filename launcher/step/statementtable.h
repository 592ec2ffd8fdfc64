// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace launcher {

// A program's routines and statements, as tools/statement_table.py writes
// them from libclang's parse of its sources when the suite is built (the
// format is described there). Lines are 1-based; sources are relative to
// the source tree, as in CourseProgram::sources.
class StatementTable {
public:
    struct Routine {
        QString name;      // as the code writes it; a lambda by the variable or parameter that holds it
        QString qualified; // as a debugger names it: "suma::frmSuma::cmdSum_Click" (none for lambdas)
        bool lambda = false;
        bool handler = false;
        int first = 0; // its first line
        int open = 0;  // the line of its body's "{"
        int last = 0;  // the line of its body's "}"
        QStringList parameters;
        QStringList statics; // the program's own file-scope variables it reads
    };
    // What a sentence about a condition gives the value of: a name it
    // reads, an element of an array ("v[k]") or a container's size or bound
    // ("cajas.size()", "v.High()").
    struct Value {
        enum class Kind { Name, Element, Size, High, Low };
        Kind kind = Kind::Name;
        QString text;  // as written
        QString of;    // the array or container (not for a name)
        QString index; // an element's index: a name or a number
    };
    // A part of a statement's code, as written.
    struct Part {
        QString text;
        int first = 0;
        int last = 0;
        QStringList reads;   // the variables and parameters it names (a condition's)
        QList<Value> values; // what a sentence gives the values of (a condition's)
    };
    // The lines of a branch or a loop's body; none when first is 0.
    struct Lines {
        int first = 0;
        int last = 0;
        bool Holds(int line) const { return first && line >= first && line <= last; }
    };
    struct Call {
        QString name; // an own routine, or the variable or parameter that holds one
        int line = 0;
    };
    // Where an arithmetic line's text reads a variable, or one element of an
    // array (by a variable or a whole number), or multiplies.
    struct Operand {
        QString name;     // the variable; none for an operator
        QString index;    // an element's index, as written: "k", "3"
        QString op;       // an operator: "*"
        int at = 0;       // its place in the operation's text, in UTF-16 units
        int length = 0;
        bool bracket = false; // read where a negative value is written in brackets: "3 - (-2)"
    };
    // What an arithmetic line computes, and where.
    struct Operation {
        Operand target;   // the variable, or element, it gives the result to (name, index)
        QString text;     // the value computed, as written: "f * i" for "f *= i"
        QList<Operand> operands; // in the order of the text
    };
    struct Statement {
        int routine = -1; // its index in its source's routines
        QString kind;     // "if", "while", "for", "do", "switch", "return", "declaration", "expression", ...
        int first = 0;
        int last = 0;
        int headFirst = 0; // the lines where a stop is this statement: a control
        int headLast = 0;  // statement's keyword and parentheses, all lines of any other
        Part condition;    // if, while, do, switch and for (empty when it has none)
        Lines then, otherwise, body; // an if's branches; a loop's body
        QString prompt;    // the question of the InputPrompt it calls, when written as one literal
        QString label;     // the switch labels that carry it: "case 2", "default"
        bool ranged = false; // a range for, whose variable is declares' first
        QList<Call> calls;
        QStringList declares;
        // What a run-time error raised by a simple statement is explained
        // with, each as the code writes it.
        QString text;         // the statement, without its ";"
        QString assigns;      // the target of its assignment: "f", "v[k]"
        QString increments;   // the target of its "++" or "--": "pasos"
        QStringList divisors; // the right operands of its divisions (Mod's, IntDiv's, Divide's too)
        QStringList boxes;    // the controls whose text it reads: "txtOp1"
        Operation operation;  // an arithmetic line's; no text for any other
        QStringList conversions; // its conversions of a text to a number: "ToLong(ui->txtEur->text())"

        bool IsControl() const;
    };
    struct Source {
        QList<Routine> routines;
        QList<Statement> statements; // in the order of their first lines
    };

    // The table in that file; an empty one when it is missing or unreadable.
    static StatementTable Read(const QString& path);

    bool IsEmpty() const { return sources_.isEmpty(); }
    const Source* SourceOf(const QString& source) const;
    // The handlers (click and load) of every source, qualified.
    QStringList Handlers() const;
    // The innermost routine of that kind (a lambda or a named routine) whose
    // lines hold the line; -1 when there is none.
    int RoutineAt(const QString& source, int line, bool lambda) const;
    // Where a stop on that line of that routine is: the outermost statement
    // of the routine whose head holds the line; nothing on a line that is
    // no statement's ("{", "} else {", the routine's closing "}").
    const Statement* StatementAt(const QString& source, int routine, int line) const;
    // The innermost routine of that name whose lines hold the line; nullptr when none.
    const Routine* RoutineNamed(const QString& source, const QString& name, int line) const;

private:
    QHash<QString, Source> sources_;
};

} // namespace launcher
