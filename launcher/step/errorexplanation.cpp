// SPDX-License-Identifier: MIT
#include "errorexplanation.h"

namespace launcher {

namespace {

// What a text that is no number was converted for: the variable a
// declaration declares, or the target of an assignment, when the
// conversion is all it is given; else the conversion itself, as written.
QString ReadFor(const StatementTable::Statement& statement)
{
    const QString conversion = statement.conversions.size() == 1 ? statement.conversions.first() : QString();
    if (!conversion.isEmpty() && !statement.text.endsWith(QStringLiteral("= ") + conversion))
        return conversion;
    if (statement.declares.size() == 1)
        return statement.declares.first();
    return statement.assigns;
}

// The statement's one divisor, when all its divisions have the same one and
// it is no literal zero already written.
QString DivisorOf(const StatementTable::Statement& statement)
{
    if (statement.divisors.isEmpty())
        return {};
    const QString divisor = statement.divisors.first();
    if (statement.divisors.count(divisor) != statement.divisors.size() || divisor == u"0")
        return {};
    return divisor;
}

QString Sentence(const QString& prefix, QString text)
{
    if (!text.endsWith(u'.'))
        text += u'.';
    if (!prefix.isEmpty())
        return prefix + QStringLiteral(": ") + text;
    text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString ExplainedError(ErrorKind kind, const QString& cause, const StatementTable::Statement* statement)
{
    if (cause.isEmpty())
        return {};
    if (!statement || statement->text.isEmpty())
        return Sentence({}, cause);
    switch (kind) {
    case ErrorKind::TypeMismatch: {
        const QString variable = ReadFor(*statement);
        const QString box = statement->boxes.size() == 1 ? statement->boxes.first() : QString();
        const QString read = box.isEmpty() ? cause : QStringLiteral("%1 (leído de %2)").arg(cause, box);
        return Sentence(variable.isEmpty() ? statement->text : variable, read);
    }
    case ErrorKind::DivisionByZero: {
        const QString divisor = DivisorOf(*statement);
        return Sentence(statement->text,
                        divisor.isEmpty() ? cause : QStringLiteral("%1, porque %2 vale 0").arg(cause, divisor));
    }
    case ErrorKind::Overflow:
    case ErrorKind::InvalidArgument:
    case ErrorKind::IndexOutOfRange:
        break;
    }
    return Sentence(statement->text, cause);
}

} // namespace launcher
