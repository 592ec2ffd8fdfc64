// SPDX-License-Identifier: MIT
#include "assignment.h"

namespace launcher {

namespace {

constexpr int kFewElements = 3;

// An element's index: a whole number as written, or the variable's value at the stop.
bool IndexOf(const QString& index, const StepStop& stop, qint64& value)
{
    bool number = false;
    value = index.toLongLong(&number);
    if (number)
        return true;
    const StepVariable* variable = VariableNamed(stop.variables, index);
    if (variable)
        value = variable->value.toLongLong(&number);
    return number;
}

// What a variable, or an element read by an index whose value `indexed`
// gives, holds at the stop, as Variables writes it; empty when unknown.
QString ValueOf(const StatementTable::Operand& operand, const StepStop& stop, const StepStop& indexed)
{
    const StepVariable* variable = VariableNamed(stop.variables, operand.name);
    if (!variable || variable->value == kNoValue)
        return {};
    if (operand.index.isEmpty()) // a whole array or record is left by its name: Variables shows it
        return !variable->items.isEmpty() || variable->value.startsWith(u'(') || variable->value.startsWith(u'{')
                   ? QString()
                   : variable->value;
    qint64 index = 0;
    if (!IndexOf(operand.index, indexed, index) || index < variable->low
        || index - variable->low >= variable->items.size())
        return {};
    return variable->items[index - variable->low];
}

// The target as the code writes it, an element by its index's value: "f", "v[3]".
QString TargetOf(const StatementTable::Operand& target, const StepStop& indexed)
{
    qint64 index = 0;
    if (target.index.isEmpty() || !IndexOf(target.index, indexed, index))
        return target.name;
    return QStringLiteral("%1[%2]").arg(target.name).arg(index);
}

} // namespace

QString ExplainedOperation(const StatementTable::Statement& statement, const StepStop& before,
                           const StepStop& after)
{
    const StatementTable::Operation& operation = statement.operation;
    if (operation.text.isEmpty() || operation.target.name.isEmpty())
        return {};
    const QString result = ValueOf(operation.target, after, before);
    if (result.isEmpty())
        return {};
    QString worked = operation.text;
    bool known = false;
    // From the last operand back, so that each earlier one keeps its place.
    for (auto operand = operation.operands.crbegin(); operand != operation.operands.crend(); ++operand) {
        if (operand->at < 0 || operand->length <= 0 || operand->at + operand->length > worked.size())
            return {}; // a table that does not fit its text
        QString shown;
        if (!operand->op.isEmpty()) {
            shown = operand->op == u"*" ? QStringLiteral("×") : operand->op;
        } else {
            shown = ValueOf(*operand, before, before);
            if (shown.isEmpty())
                continue; // left as written
            known = true;
            if (operand->bracket && shown.startsWith(u'-'))
                shown = u'(' + shown + u')'; // "3 × 10 + (-2)"
        }
        worked.replace(operand->at, operand->length, shown);
    }
    if (!known)
        return {};
    return QStringLiteral("%1: %2 = %3 = %4.").arg(statement.text, TargetOf(operation.target, before), worked, result);
}

QStringList ElementChanges(const StepVariable& before, const StepVariable& after)
{
    if (before.items.isEmpty() || before.items.size() != after.items.size() || before.low != after.low)
        return {};
    QStringList changes;
    for (qsizetype index = 0; index < after.items.size(); ++index)
        if (before.items[index] != after.items[index])
            changes << QStringLiteral("%1[%2] pasa de %3 a %4")
                           .arg(after.name)
                           .arg(after.low + index)
                           .arg(before.items[index], after.items[index]);
    if (changes.size() > kFewElements)
        return {};
    return changes;
}

} // namespace launcher
