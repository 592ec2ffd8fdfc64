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
// class or parameters ("cadenas::(anonymous namespace)::ContSi" is ContSi).
QString NameFromGdb(const QString& gdbFunction)
{
    QString name = gdbFunction;
    name.remove(QStringLiteral("(anonymous namespace)::"));
    return name.section(u'(', 0, 0).section(QStringLiteral("::"), -1);
}

} // namespace

RoutineCode RoutineCode::FromDisassembly(const mi::Value& answer)
{
    RoutineCode code;
    for (const mi::Value& line : answer[u"asm_insns"].items()) {
        const int number = line[u"line"].text().toInt();
        for (const mi::Value& instruction : line[u"line_asm_insn"].items()) {
            code.instructions_.append({instruction[u"address"].text().toULongLong(nullptr, 16), number});
            // gdb writes a jump as "jmp    0x5555555593b0 <f+1409>".
            const QStringList words = instruction[u"inst"].text().simplified().split(u' ');
            if (words.size() >= 2 && words[0] == u"jmp")
                code.jumps_.insert(code.instructions_.last().first, words[1].toULongLong(nullptr, 16));
        }
    }
    std::sort(code.instructions_.begin(), code.instructions_.end());
    return code;
}

int RoutineCode::LineAt(quint64 address) const
{
    const auto found = std::lower_bound(instructions_.cbegin(), instructions_.cend(), std::pair<quint64, int>{address, 0});
    return found != instructions_.cend() && found->first == address ? found->second : 0;
}

QList<quint64> RoutineCode::JumpsInto(int line) const
{
    QList<quint64> targets;
    for (const quint64 target : jumps_) { // in no order: the caller sets breakpoints
        const auto found = std::lower_bound(instructions_.cbegin(), instructions_.cend(), std::pair<quint64, int>{target, 0});
        if (LineAt(target) == line && found != instructions_.cbegin() && std::prev(found)->second == line
            && !targets.contains(target))
            targets.append(target);
    }
    return targets;
}

bool RoutineCode::LeadsInto(quint64 address, quint64 start) const
{
    if (address >= start || LineAt(address))
        return false;
    const auto above = std::upper_bound(instructions_.cbegin(), instructions_.cend(), std::pair<quint64, int>{address, 0});
    return above != instructions_.cend() && above->first == start;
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
    pendingEnd_ = 0;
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

const StatementTable::Statement* StatementStops::StatementAt(const QString& source, int line,
                                                             const QString& gdbFunction) const
{
    const int routine = table_.RoutineAt(source, line, IsLambda(gdbFunction));
    return routine < 0 ? nullptr : table_.StatementAt(source, routine, line);
}

quint64 StatementStops::EndOf(const QString& source, int routine, const RoutineCode& code) const
{
    quint64 lastStart = 0;
    for (const StatementTable::Statement& statement : table_.SourceOf(source)->statements)
        if (statement.routine == routine)
            lastStart = std::max(lastStart, code.Lowest(statement.headFirst, statement.headLast));
    return code.RunAbove(table_.SourceOf(source)->routines[routine].last, lastStart);
}

QList<quint64> StatementStops::ReturnPaths(const QString& source, int line, const QString& gdbFunction) const
{
    const int routine = table_.RoutineAt(source, line, IsLambda(gdbFunction));
    if (routine < 0)
        return {};
    return code_.value(KeyOf(source, line, gdbFunction)).JumpsInto(table_.SourceOf(source)->routines[routine].last);
}

int StatementStops::Shows(const QString& source, int line, const QString& gdbFunction, quint64 pc)
{
    leavingInvoker_ = IsLambdaInvoker(gdbFunction) && step_ == Step::Out;
    if (IsLambdaInvoker(gdbFunction) || step_ == Step::Continue) // Continuar stops at handlers only
        return 0;
    const int routine = table_.RoutineAt(source, line, IsLambda(gdbFunction));
    if (routine < 0)
        return line;
    const QString key = KeyOf(source, line, gdbFunction);
    auto call = std::find_if(calls_.rbegin(), calls_.rend(), [&](const Call& known) { return known.routine == key; });
    const bool first = call == calls_.rend();
    if (first)
        calls_.append({key, nullptr, false, table_.SourceOf(source)->routines[routine].last});
    else
        calls_.erase(call.base(), calls_.end()); // the calls it made have returned
    Call& current = calls_.last();
    const bool stepping = step_ == Step::Next || step_ == Step::In;
    const RoutineCode& code = code_[key];

    const StatementTable::Statement* statement = table_.StatementAt(source, routine, line);
    if (!statement) {
        // Its closing "}" once its statements are done; any other such line
        // ("{", "} else {", the clean-up of a statement) is no stop.
        // A return's jump given the closing brace's line is the way there too.
        const StatementTable::Routine& found = table_.SourceOf(source)->routines[routine];
        const quint64 endOf = EndOf(source, routine, code);
        const bool end = line == found.last && (pc >= endOf || code.JumpAt(pc) >= endOf) && !current.endShown;
        if (!end && !(first && line != found.open))
            return 0;
        current.endShown = end;
        if (const StatementTable::Statement* codeless = CodelessReturnAfter(source, current.current, code);
            end && codeless) {
            pendingEnd_ = line;
            return codeless->first;
        }
        return line;
    }
    if (stepping && !first) {
        // Without the routine's code (gdb could not read it), a statement
        // is shown whenever another was shown last, as a control statement is.
        // A statement starts at its first address; or where inline code of
        // a header that its code starts with starts (its own code right
        // after is then the same stop); or at a jump into its own code, a
        // copy of its start that g++ puts at the end of each branch before
        // it (a return's). Any other piece (a temporary's or a loop range's
        // clean-up given its line) is no stop.
        const quint64 start = code.Lowest(statement->headFirst, statement->headLast);
        const quint64 target = code.JumpAt(pc);
        const int landing = target ? code.LineOf(target) : 0;
        const bool atStart = pc == start || code.LeadsInto(pc, start)
                          || (landing >= statement->headFirst && landing <= statement->headLast);
        const bool anotherPiece = statement->IsControl() || code.IsEmpty()
                                      ? current.current == statement
                                      : !atStart || (current.current == statement && code.LeadsInto(current.shownAt, start));
        if (anotherPiece)
            return 0;
    }
    current.current = statement;
    current.shownAt = pc;
    current.endShown = false;
    return statement->headFirst;
}

const StatementTable::Statement* StatementStops::CodelessReturnAfter(const QString& source,
                                                                     const StatementTable::Statement* shown,
                                                                     const RoutineCode& code) const
{
    if (!shown)
        return nullptr;
    for (const StatementTable::Statement& statement : table_.SourceOf(source)->statements)
        if (statement.routine == shown->routine && statement.first > shown->last)
            return statement.kind == u"return" && !code.Lowest(statement.first, statement.last) ? &statement : nullptr;
    return nullptr;
}

Step StatementStops::StepOn() const
{
    if (step_ == Step::Out) // out of the lambda's invoker too; from a piece of a statement, on to the next
        return leavingInvoker_ ? Step::Out : Step::Next;
    return step_ == Step::None ? Step::Next : step_;
}

} // namespace launcher
