// SPDX-License-Identifier: MIT
#include "statementstops.h"

#include <algorithm>

namespace launcher {

namespace {

// What the compiler writes to call a lambda through a function pointer (its
// static invoker) carries the lambda's line: it is gone through. gdb's
// stops name it "_FUN", and the lambda's body "operator()" (the program's
// own code has no operator of its own).
bool IsLambdaInvoker(const QString& gdbFunction) { return gdbFunction == u"_FUN"; }

bool IsLambda(const QString& gdbFunction) { return gdbFunction == u"operator()" || IsLambdaInvoker(gdbFunction); }

// A routine's name from gdb's, where the table has none: no namespace,
// class or parameters.
QString NameFromGdb(const QString& gdbFunction)
{
    return gdbFunction.section(u'(', 0, 0).section(QStringLiteral("::"), -1);
}

} // namespace

RoutineCode RoutineCode::FromDisassembly(const mi::Value& answer)
{
    RoutineCode code;
    for (const mi::Value& line : answer[u"asm_insns"].items()) {
        const int number = line[u"line"].text().toInt();
        for (const mi::Value& instruction : line[u"line_asm_insn"].items())
            code.instructions_.append({instruction[u"address"].text().toULongLong(nullptr, 16), number});
    }
    std::sort(code.instructions_.begin(), code.instructions_.end());
    return code;
}

quint64 RoutineCode::Lowest(int firstLine, int lastLine) const
{
    for (const auto& [address, line] : instructions_)
        if (line >= firstLine && line <= lastLine)
            return address;
    return 0;
}

quint64 RoutineCode::RunAbove(int line, quint64 above) const
{
    int previous = 0;
    for (const auto& [address, number] : instructions_) {
        if (address > above && number == line && previous != line)
            return address;
        previous = number;
    }
    return 0;
}

QString StatementStops::KeyOf(const QString& source, int line, const QString& gdbFunction) const
{
    return QStringLiteral("%1 %2:%3").arg(gdbFunction, source).arg(table_.RoutineAt(source, line, IsLambda(gdbFunction)));
}

void StatementStops::Reset()
{
    calls_.clear();
    step_ = Step::None;
}

StatementStops::Where StatementStops::At(const QString& source, int line, const QString& gdbFunction) const
{
    const int routine = table_.RoutineAt(source, line, IsLambda(gdbFunction));
    if (routine < 0)
        return {NameFromGdb(gdbFunction), line};
    const StatementTable::Routine& found = table_.SourceOf(source)->routines[routine];
    QString name = found.name;
    if (name.isEmpty()) // a lambda that no variable holds: the routine that writes it
        name = At(source, line, QString()).function;
    const StatementTable::Statement* statement = table_.StatementAt(source, routine, line);
    return {name, statement ? statement->headFirst : line};
}

quint64 StatementStops::EndOf(const QString& source, int routine, const RoutineCode& code) const
{
    quint64 lastStart = 0;
    for (const StatementTable::Statement& statement : table_.SourceOf(source)->statements)
        if (statement.routine == routine)
            lastStart = std::max(lastStart, code.Lowest(statement.headFirst, statement.headLast));
    return code.RunAbove(table_.SourceOf(source)->routines[routine].last, lastStart);
}

bool StatementStops::Shows(const QString& source, int line, const QString& gdbFunction, quint64 pc)
{
    if (IsLambdaInvoker(gdbFunction))
        return false;
    const int routine = table_.RoutineAt(source, line, IsLambda(gdbFunction));
    if (routine < 0)
        return true;
    const QString key = KeyOf(source, line, gdbFunction);
    auto call = std::find_if(calls_.rbegin(), calls_.rend(), [&](const Call& known) { return known.routine == key; });
    const bool first = call == calls_.rend();
    if (first)
        calls_.append({key});
    else
        calls_.erase(call.base(), calls_.end()); // the calls it made have returned
    Call& current = calls_.last();
    const bool stepping = step_ == Step::Next || step_ == Step::In;
    const RoutineCode& code = code_[key];

    const StatementTable::Statement* statement = table_.StatementAt(source, routine, line);
    if (!statement) {
        // Its closing "}" once its statements are done; any other such line
        // ("{", "} else {", the clean-up of a statement) is no stop.
        const StatementTable::Routine& found = table_.SourceOf(source)->routines[routine];
        const bool end = line == found.last && pc >= EndOf(source, routine, code) && !current.endShown;
        if (!end && !(first && line != found.open))
            return false;
        current.endShown = end;
        return true;
    }
    if (stepping && !first) {
        const bool anotherPiece = statement->IsControl()
                                      ? current.current == statement
                                      : pc != code.Lowest(statement->headFirst, statement->headLast);
        if (anotherPiece)
            return false;
    }
    current.current = statement;
    current.endShown = false;
    return true;
}

Step StatementStops::StepOn() const
{
    return step_ == Step::Out ? Step::Next : step_ == Step::None ? Step::Next : step_;
}

} // namespace launcher
