// SPDX-License-Identifier: MIT
#include "explainer.h"

#include "assignment.h"
#include "values.h" // NumberText

#include <QStringList>

#include <algorithm>
#include <utility>

namespace launcher {

namespace {

// "a", "a y b", "a, b y c".
QString ListOf(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + items.last();
}

// "i = 4", for each of the names the stop (or else what was left behind) holds a value of.
QStringList ValuesOf(const QStringList& names, const StepStop& stop, const QList<StepVariable>& left = {})
{
    QStringList values;
    for (const QString& name : names) {
        const StepVariable* variable = VariableNamed(stop.variables, name);
        if (!variable)
            variable = VariableNamed(left, name);
        if (variable && variable->value != kNoValue)
            values << QStringLiteral("%1 = %2").arg(name, variable->value);
    }
    return values;
}

// An array's value as the Variables table writes it, "(1 a 3): 4; 5; 6":
// its first index and its elements; nothing when it is none (or an element
// holds the separator, and the elements cannot be told apart).
struct Elements {
    qlonglong low = 0;
    QStringList items;
    bool valid = false;
};

Elements ElementsOf(const QString& value)
{
    if (value == u"(vacío)")
        return {0, {}, true};
    const qsizetype colon = value.indexOf(QStringLiteral("): "));
    const QStringList bounds = value.mid(1, colon - 1).split(QStringLiteral(" a "));
    if (!value.startsWith(u'(') || colon < 0 || bounds.size() != 2)
        return {};
    bool lowOk = false, highOk = false;
    const qlonglong low = bounds[0].toLongLong(&lowOk), high = bounds[1].toLongLong(&highOk);
    const QStringList items = value.mid(colon + 3).split(QStringLiteral("; "));
    if (!lowOk || !highOk || items.size() != high - low + 1)
        return {};
    return {low, items, true};
}

// "i = 4", "v[2] = 3,5", "cajas.size() = 7": for each value a sentence gives,
// from what the loop just left behind (its own variables, where a later
// loop may declare one of the same name), or else the stop, when it holds one.
QStringList ValuesOf(const QList<StatementTable::Value>& wanted, const StepStop& stop, const QList<StepVariable>& left)
{
    using Kind = StatementTable::Value::Kind;
    const auto valueOf = [&](const QString& name) -> QString {
        const StepVariable* variable = VariableNamed(left, name);
        if (!variable)
            variable = VariableNamed(stop.variables, name);
        return variable && variable->value != kNoValue ? variable->value : QString();
    };
    QStringList values;
    for (const StatementTable::Value& value : wanted) {
        if (value.kind == Kind::Name) {
            if (const QString known = valueOf(value.text); !known.isEmpty())
                values << QStringLiteral("%1 = %2").arg(value.text, known);
            continue;
        }
        const Elements elements = ElementsOf(valueOf(value.of));
        if (!elements.valid)
            continue;
        const qlonglong high = elements.low + elements.items.size() - 1;
        if (value.kind == Kind::Size)
            values << QStringLiteral("%1 = %2").arg(value.text).arg(elements.items.size());
        else if (value.kind == Kind::High || value.kind == Kind::Low)
            values << QStringLiteral("%1 = %2").arg(value.text).arg(value.kind == Kind::High ? high : elements.low);
        bool number = false;
        qlonglong index = value.index.toLongLong(&number);
        if (!number)
            index = valueOf(value.index).toLongLong(&number);
        if (value.kind == Kind::Element && number && index >= elements.low && index <= high)
            values << QStringLiteral("%1[%2] = %3").arg(value.of).arg(index).arg(elements.items[index - elements.low]);
    }
    values.removeDuplicates();
    return values;
}

// A text answered as the student typed it, in «»: the Variables table
// writes it as a C++ literal ("Ana \"la\""). Any other value as it is.
QString AsTyped(const QString& value)
{
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
        return value;
    QString typed;
    for (qsizetype at = 1; at < value.size() - 1; ++at) {
        QChar c = value[at];
        if (c == u'\\' && at + 1 < value.size() - 1) {
            c = value[++at];
            c = c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
        }
        typed += c;
    }
    return u'«' + typed + u'»';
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
    if (const qsizetype caller = sameCall ? -1 : CallerOf(to); caller >= 0) {
        const StepStop call = callers_[caller];
        callers_.resize(caller);
        return Returned(from, step, call, to, returned, left);
    }
    if (step == Step::In && !sameCall && !starting_)
        callers_.append(from);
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
                if (const StepVariable* variable = VariableNamed(to.variables, name); variable && variable->value != kNoValue)
                    told_ << name;
        return said;
    }
    return Changes(*statement, from, to);
}

qsizetype Explainer::CallerOf(const StepStop& to) const
{
    for (qsizetype index = callers_.size() - 1; index >= 0; --index)
        if (callers_[index].source == to.source && callers_[index].function == to.function)
            return index;
    return -1;
}

QString Explainer::Returned(const StepStop& from, Step step, const StepStop& caller, const StepStop& to,
                            const QString& returned, const QList<StepVariable>& left)
{
    if (step != Step::Next && step != Step::In && step != Step::Out) {
        ForgetLoopsAt(to);
        return {};
    }
    const QString said = returned.isEmpty() ? QString() : QStringLiteral("%1 devuelve %2.").arg(from.function, returned);
    const StatementTable::Statement* statement = StatementOf(caller);
    if (step == Step::Out || !statement) // Salir stops in the middle of the caller's statement
        return said;
    NoteEntry(caller, to);
    const QString done = statement->IsControl() ? Condition(*statement, caller, to, left) : Changes(*statement, caller, to);
    return said.isEmpty() || done.isEmpty() ? said + done : said + u' ' + done;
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
    if (statement.ranged)
        return RangeLoop(statement, from, to);
    if (statement.condition.text.isEmpty())
        return {};
    QString test = statement.condition.text.simplified();
    // The values the condition was evaluated with: those of the stop at it,
    // where a variable of the loop body it sits in is still in scope; a for
    // runs its increment first, so its values are those after it.
    const QStringList values = statement.kind == u"for" ? ValuesOf(statement.condition.values, to, left)
                                                        : ValuesOf(statement.condition.values, from, {});
    if (statement.kind == u"switch")
        test = QStringLiteral("switch (%1)").arg(test);
    if (!values.isEmpty())
        test += QStringLiteral(", con ") + ListOf(values);
    if (statement.kind == u"switch")
        return Switch(statement, test, to);
    return IsLoop(statement) ? Loop(statement, test, from, to.line) : Branch(statement, test, to.source, to.line);
}

// A switch goes to the case that matches, or past it when none does.
QString Explainer::Switch(const StatementTable::Statement& statement, const QString& test, const StepStop& to) const
{
    if (!Holds(statement, to.line))
        return QStringLiteral("%1: ningún case coincide, sale del switch.").arg(test);
    const StatementTable::Statement* target = StatementOf(to);
    if (!target || target->label.isEmpty() || target == &statement)
        return {};
    return QStringLiteral("%1: salta a %2.").arg(test, target->label);
}

// A range for: each pass says the element its variable holds, the exit the passes made.
QString Explainer::RangeLoop(const StatementTable::Statement& statement, const StepStop& from, const StepStop& to)
{
    if (!statement.body.first || SharesHead(from.source, statement, statement.body))
        return {};
    const QString key = KeyOf(from.source, statement);
    if (statement.body.Holds(to.line)) {
        const StepVariable* element = VariableNamed(to.variables, statement.declares.value(0));
        const QString holds = element && element->value != kNoValue
                                  ? QStringLiteral("%1 vale %2").arg(element->name, element->value)
                                  : QStringLiteral("entra en el bucle");
        if (!passes_.contains(key))
            return holds + u'.';
        return QStringLiteral("Vuelta %1: %2.").arg(++passes_[key]).arg(holds);
    }
    if (Holds(statement, to.line) || !passes_.contains(key))
        return {};
    const int passes = passes_.take(key);
    if (passes == 0)
        return QStringLiteral("No hay elementos: no entra en el bucle.");
    return QStringLiteral("Sale del bucle tras %1 %2.")
        .arg(passes)
        .arg(passes == 1 ? QStringLiteral("vuelta") : QStringLiteral("vueltas"));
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
            return QStringLiteral("El programa preguntó \"%1\" y se respondió %2.").arg(statement.prompt, AsTyped(answer->value));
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
        const StepVariable* before = VariableNamed(from.variables, variable->name);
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
    // A routine called through a parameter or variable that holds it is
    // named in the table by that holder: any routine may be the one called.
    const StatementTable::Source* code = table_.SourceOf(to.source);
    const auto isRoutine = [code](const QString& name) {
        return code && std::any_of(code->routines.cbegin(), code->routines.cend(),
                                   [&name](const StatementTable::Routine& routine) { return routine.name == name; });
    };
    const bool called = std::any_of(statement.calls.cbegin(), statement.calls.cend(), [&](const StatementTable::Call& call) {
        return call.name == to.function || !isRoutine(call.name);
    });
    if (!routine || !called)
        return {};
    const QStringList values = ValuesOf(routine->parameters, to);
    if (values.isEmpty())
        return QStringLiteral("Llama a %1.").arg(to.function);
    return QStringLiteral("Llama a %1 con %2.").arg(to.function, ListOf(values));
}

} // namespace launcher
