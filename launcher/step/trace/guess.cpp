// SPDX-License-Identifier: MIT
#include "guess.h"

#include <QLocale>

#include <optional>

namespace launcher {

namespace {

// "v[k]" writes v; "f" writes f.
QString VariableOf(const QString& target)
{
    // indexOf gives -1 when there is no '[', and left(-1) keeps the whole text, so "f" stays "f"
    // while "v[k]" becomes "v", trimmed of any space before the bracket.
    return target.left(target.indexOf(u'[')).trimmed();
}

std::optional<double> Number(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // The Spanish reading is tried first, so a decimal comma such as "3,5" gives 3.5; only if that
    // fails is the C locale tried, which takes a decimal point as in "3.5".
    double number = QLocale(QLocale::Spanish, QLocale::Spain).toDouble(trimmed, &ok);
    if (!ok)
        number = QLocale::c().toDouble(trimmed, &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

QStringList WrittenBy(const StatementTable& statements, const StepStop& at)
{
    const int lambda = statements.RoutineAt(at.source, at.line, true); // the innermost: a lambda's own lines
    // A negative index means no lambda holds the line, so the enclosing routine is looked up
    // instead.
    const int routine = lambda >= 0 ? lambda : statements.RoutineAt(at.source, at.line, false);
    const StatementTable::Statement* statement = statements.StatementAt(at.source, routine, at.line);
    if (!statement)
        return {};
    QStringList names = statement->declares;
    // Declared names come first, then the assigned target, then the incremented one; each target
    // is reduced to its variable and skipped if already listed, so "v[i]" assigned and "i"
    // declared gives i, v.
    for (const QString& target : {statement->assigns, statement->increments})
        if (!target.isEmpty() && !names.contains(VariableOf(target)))
            names << VariableOf(target);
    return names;
}

bool SameValue(const QString& answer, const QString& value)
{
    const QString typed = answer.trimmed();
    const std::optional<double> number = Number(value);
    // Once the table's value is a number, only a numeric answer can match: "3,50" and "3.5" both
    // give 3.5, while a non-numeric answer gives nullopt, which never equals a number.
    if (number)
        return Number(typed) == number;
    if (typed == value)
        return true;
    // Only the answer is trimmed, so the value must match exactly; a value written as "hola" with
    // its quotes also accepts hola typed without them.
    const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    return quoted && typed == value.mid(1, value.size() - 2);
}

} // namespace launcher
