// SPDX-License-Identifier: MIT
#include "explainer.h"

#include "assignment.h"
#include "values.h" // NumberText

#include <QStringList>

#include <algorithm>
#include <utility>

namespace launcher {

namespace {

const QString kNoValue = QStringLiteral("sin valor");

// "a", "a y b", "a, b y c".
QString ListOf(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + items.last();
}

const StepVariable* VariableOf(const QList<StepVariable>& variables, const QString& name)
{
    for (const StepVariable& variable : variables)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

const StepVariable* VariableOf(const StepStop& stop, const QString& name)
{
    return VariableOf(stop.variables, name);
}

// "i = 4", for each of the names the stop (or else what was left behind) holds a value of.
QStringList ValuesOf(const QStringList& names, const StepStop& stop, const QList<StepVariable>& left = {})
{
    QStringList values;
    for (const QString& name : names) {
        const StepVariable* variable = VariableOf(stop, name);
        if (!variable)
            variable = VariableOf(left, name);
        if (variable && variable->value != kNoValue)
            values << QStringLiteral("%1 = %2").arg(name, variable->value);
    }
    return values;
}

bool IsLoop(const StatementTable::Statement& statement)
{
    return statement.kind == u"for" || statement.kind == u"while" || statement.kind == u"do";
}

bool Holds(const StatementTable::Statement& statement, int line)
{
    return line >= statement.first && line <= statement.last;
}

QString KeyOf(const QString& source, const StatementTable::Statement& statement)
{
    return source + u':' + QString::number(statement.first);
}

} // namespace

QString Explainer::Explain(const StepStop& from, Step step, const StepStop& to, const QString& returned,
                           const QList<StepVariable>& left)
{
    told_.clear();
    const bool sameCall = from.source == to.source && from.function == to.function;
    if (std::exchange(starting_, false) || (step == Step::In && !sameCall))
        EnterLoopsAt(to); // a call begins: the loops that hold its first stop are entered
    else if (step != Step::Next && step != Step::In && step != Step::Out)
        ForgetLoopsAt(to); // passes may have gone by unseen
    else if (sameCall)
        NoteEntry(from, to);
    if (step != Step::Next && step != Step::In && step != Step::Out)
        return {};
    const StatementTable::Statement* statement = StatementOf(from);
    if (!statement)
        return {};
    if (step == Step::Out)
        return returned.isEmpty() ? QString() : QStringLiteral("%1 devuelve %2.").arg(from.function, returned);
    if (!sameCall)
        return step == Step::In ? Call(*statement, to) : QString();
    if (statement->IsControl()) {
        QString said = Condition(*statement, from, to, left);
        if (!said.isEmpty()) // the sentence gives each value it read at this stop
            for (const QString& name : statement->condition.reads)
                if (const StepVariable* variable = VariableOf(to, name); variable && variable->value != kNoValue)
                    told_ << name;
        return said;
    }
    return Changes(*statement, from, to);
}

QString Explainer::Written(const QString& gdbValue)
{
    if (gdbValue == u"true" || gdbValue == u"false")
        return gdbValue == u"true" ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    bool number = false;
    gdbValue.toLongLong(&number);
    if (number)
        return gdbValue;
    const double real = gdbValue.toDouble(&number);
    if (number)
        return NumberText(real);
    if (gdbValue.size() >= 2 && gdbValue.startsWith(u'"') && gdbValue.endsWith(u'"'))
        return gdbValue;
    return {};
}

int Explainer::LoopLeft(const StepStop& from, Step step, const StepStop& to) const
{
    if ((step != Step::Next && step != Step::In) || from.source != to.source || from.function != to.function)
        return 0;
    const StatementTable::Statement* statement = StatementOf(from);
    if (!statement || (statement->kind != u"for" && statement->kind != u"while") || statement->condition.reads.isEmpty()
        || Holds(*statement, to.line))
        return 0;
    return statement->headFirst;
}

const StatementTable::Routine* Explainer::RoutineOf(const StepStop& stop) const
{
    return table_.RoutineNamed(stop.source, stop.function, stop.line);
}

const StatementTable::Statement* Explainer::StatementOf(const StepStop& stop) const
{
    const StatementTable::Routine* routine = RoutineOf(stop);
    if (!routine)
        return nullptr;
    const StatementTable::Source* code = table_.SourceOf(stop.source);
    return table_.StatementAt(stop.source, int(routine - code->routines.constData()), stop.line);
}

// A loop is entered anew when the run comes into its lines from elsewhere
// in the same call: its passes count from none (a do's body from its first).
void Explainer::NoteEntry(const StepStop& from, const StepStop& to)
{
    if (const StatementTable::Source* code = table_.SourceOf(to.source))
        for (const StatementTable::Statement& statement : code->statements)
            if (IsLoop(statement) && Holds(statement, to.line) && !Holds(statement, from.line))
                passes_.insert(KeyOf(to.source, statement), statement.kind == u"do" ? 1 : 0);
}

void Explainer::EnterLoopsAt(const StepStop& to)
{
    if (const StatementTable::Source* code = table_.SourceOf(to.source))
        for (const StatementTable::Statement& statement : code->statements)
            if (IsLoop(statement) && Holds(statement, to.line))
                passes_.insert(KeyOf(to.source, statement), statement.kind == u"do" ? 1 : 0);
}

void Explainer::ForgetLoopsAt(const StepStop& to)
{
    if (const StatementTable::Source* code = table_.SourceOf(to.source))
        for (const StatementTable::Statement& statement : code->statements)
            if (IsLoop(statement) && Holds(statement, to.line))
                passes_.remove(KeyOf(to.source, statement));
}

QString Explainer::Condition(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to,
                             const QList<StepVariable>& left)
{
    if (statement.condition.text.isEmpty() || statement.kind == u"switch")
        return {};
    QString test = statement.condition.text.simplified();
    const QStringList values = ValuesOf(statement.condition.reads, to, left);
    if (!values.isEmpty())
        test += QStringLiteral(", con ") + ListOf(values);
    return IsLoop(statement) ? Loop(statement, test, from, to.line) : Branch(statement, test, to.source, to.line);
}

QString Explainer::Loop(const StatementTable::Statement& statement, const QString& test, const StepStop& from, int to)
{
    if (!statement.body.first || (statement.kind != u"do" && SharesHead(from.source, statement, statement.body)))
        return {};
    const QString key = KeyOf(from.source, statement);
    if (statement.body.Holds(to)) {
        const QString goes = statement.kind == u"do" ? QStringLiteral("vuelve a entrar en el bucle")
                                                     : QStringLiteral("entra en el bucle");
        if (!passes_.contains(key))
            return QStringLiteral("%1, es verdadero: %2.").arg(test, goes);
        return QStringLiteral("Vuelta %1: %2, es verdadero: %3.").arg(++passes_[key]).arg(test, goes);
    }
    if (Holds(statement, to))
        return {};
    if (!passes_.contains(key))
        return QStringLiteral("%1, es falso: sale del bucle.").arg(test);
    const int passes = passes_.take(key);
    if (passes == 0)
        return QStringLiteral("%1, es falso: no entra en el bucle.").arg(test);
    return QStringLiteral("%1, es falso: sale del bucle tras %2 %3.")
        .arg(test)
        .arg(passes)
        .arg(passes == 1 ? QStringLiteral("vuelta") : QStringLiteral("vueltas"));
}

QString Explainer::Branch(const StatementTable::Statement& statement, const QString& test, const QString& source,
                          int to) const
{
    const StatementTable::Lines& then = statement.then;
    const StatementTable::Lines& otherwise = statement.otherwise;
    if (!then.first || SharesHead(source, statement, then))
        return {};
    bool inThen = then.Holds(to);
    const bool inElse = otherwise.Holds(to);
    if (inThen && inElse) {
        // "} else if (...)": a then-branch over several lines ends with its "}" there.
        if (then.first == then.last)
            return {};
        inThen = false;
    }
    if (inThen)
        return QStringLiteral("%1, es verdadero: entra en el if.").arg(test);
    if (inElse)
        return QStringLiteral("%1, es falso: entra en el else.").arg(test);
    // Past the if: sound only when its then-branch has a stop the run would have made.
    if (Holds(statement, to) || !HasStops(source, then) || (otherwise.first && HasStops(source, otherwise)))
        return {};
    return QStringLiteral("%1, es falso: no entra en el if.").arg(test);
}

// A statement of the branch on the head's own line stops nowhere else:
// where the run went tells nothing.
bool Explainer::SharesHead(const QString& source, const StatementTable::Statement& statement,
                           StatementTable::Lines branch) const
{
    if (const StatementTable::Source* code = table_.SourceOf(source))
        for (const StatementTable::Statement& inner : code->statements)
            if (&inner != &statement && branch.Holds(inner.first) && inner.first <= statement.headLast
                && inner.last <= statement.last && inner.routine == statement.routine)
                return true;
    return false;
}

bool Explainer::HasStops(const QString& source, StatementTable::Lines lines) const
{
    if (const StatementTable::Source* code = table_.SourceOf(source))
        for (const StatementTable::Statement& statement : code->statements)
            if (lines.Holds(statement.headFirst))
                return true;
    return false;
}

// What a simple statement left in its variables: a prompt's answer, the
// arithmetic it worked out, or the values that changed (of an array, the
// elements that did).
QString Explainer::Changes(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to)
{
    QList<const StepVariable*> changed;
    for (const StepVariable& variable : to.variables)
        if (variable.changed)
            changed << &variable;
    const QString operation = ExplainedOperation(statement, from, to);
    if (changed.isEmpty() && operation.isEmpty())
        return {};
    if (!statement.prompt.isEmpty()) {
        const StepVariable* answer = changed.size() == 1 ? changed.first() : nullptr;
        for (const StepVariable* variable : changed)
            if (statement.declares.contains(variable->name))
                answer = variable;
        if (answer) {
            told_ << answer->name;
            return QStringLiteral("El programa preguntó \"%1\" y se respondió %2.").arg(statement.prompt, answer->value);
        }
    }
    QStringList sentences;
    if (!operation.isEmpty()) {
        sentences << operation;
        told_ << statement.operation.target.name;
    }
    QStringList changes;
    for (const StepVariable* variable : changed) {
        if (told_.contains(variable->name))
            continue;
        told_ << variable->name;
        const StepVariable* before = VariableOf(from, variable->name);
        const QStringList elements = before ? ElementChanges(*before, *variable) : QStringList();
        if (!elements.isEmpty())
            changes << elements;
        else if (before && before->value != kNoValue && before->value != variable->value)
            changes << QStringLiteral("%1 pasa de %2 a %3").arg(variable->name, before->value, variable->value);
        else
            changes << QStringLiteral("%1 toma el valor %2").arg(variable->name, variable->value);
    }
    if (!changes.isEmpty())
        sentences << ListOf(changes) + u'.';
    return sentences.join(u' ');
}

// Entrar into one of the program's routines that the statement calls.
QString Explainer::Call(const StatementTable::Statement& statement, const StepStop& to) const
{
    const StatementTable::Routine* routine = RoutineOf(to);
    const bool called = std::any_of(statement.calls.cbegin(), statement.calls.cend(),
                                    [&to](const StatementTable::Call& call) { return call.name == to.function; });
    if (!routine || !called)
        return {};
    const QStringList values = ValuesOf(routine->parameters, to);
    if (values.isEmpty())
        return QStringLiteral("Llama a %1.").arg(to.function);
    return QStringLiteral("Llama a %1 con %2.").arg(to.function, ListOf(values));
}

} // namespace launcher
