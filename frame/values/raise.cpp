// SPDX-License-Identifier: MIT
#include "raise.h"

#include "conversions.h"
#include "runtimeerror.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QString Whole(long long value) { return QString::number(value); }

// A result beyond the double range, written as NumberText writes a double.
// Where long double is no wider than double it is an infinity: nothing then.
QString Wide(long double value)
{
    // An empty text tells RaiseOverflow to leave the value out of its message.
    if (!std::isfinite(value))
        return {};
    char digits[64];
    // Fifteen significant digits, as NumberText writes. The 64 chars are ample for a sign, 15
    // digits and a four-digit exponent.
    std::snprintf(digits, sizeof digits, "%.15Lg", value);
    return QString::fromLatin1(digits).replace(u'.', QLocale().decimalPoint());
}

// An operation on doubles worked out again in long double, whose range is
// far wider on the machines the suite is built for (x86-64, arm64).
long double InLongDouble(long double left, Operation operation, long double right)
{
    // 1e308 × 10 is infinite as a double but finite in a wider long double, so the message can
    // show "= 1e+309".
    switch (operation) {
    case Operation::Add: return left + right;
    case Operation::Subtract: return left - right;
    case Operation::Multiply: return left * right;
    case Operation::Divide: return left / right;
    case Operation::Power: return std::pow(left, right);
    case Operation::IntDiv:
    case Operation::Mod:
    // Whole-number operations have no double form here. They fall to the infinity below, which
    // Wide turns into an empty text, so the message leaves the value out.
    case Operation::Negate: break; // on whole numbers only
    }
    return std::numeric_limits<long double>::infinity();
}

// A right operand that starts with a minus goes in parentheses: "5 - (-3)".
QString Right(const QString& operand) { return operand.startsWith(u'-') ? u'(' + operand + u')' : operand; }

// The operation as the user would write it. The infix operators put a negative right operand in
// parentheses; the function forms IntDiv and Mod need none.
QString Written(const QString& left, Operation operation, const QString& right)
{
    switch (operation) {
    case Operation::Add: return left + QStringLiteral(" + ") + Right(right);
    case Operation::Subtract: return left + QStringLiteral(" - ") + Right(right);
    case Operation::Multiply: return left + QStringLiteral(" × ") + Right(right);
    case Operation::Divide: return left + QStringLiteral(" / ") + Right(right);
    case Operation::IntDiv: return QStringLiteral("IntDiv(%1, %2)").arg(left, right);
    case Operation::Mod: return QStringLiteral("Mod(%1, %2)").arg(left, right);
    case Operation::Power: return QStringLiteral("%1 elevado a %2").arg(left, right);
    // Negate shows only its operand; the left one, the 0 that Checked's unary minus passes, is
    // dropped.
    case Operation::Negate: return u'-' + Right(right);
    }
    return {};
}

// "un Int16 (de -32768 a 32767)"
QString WholeType(int bits)
{
    // For 16 bits: max = 32767 and min = -max - 1 = -32768.
    const long long max = (1LL << (bits - 1)) - 1;
    return QStringLiteral("un Int%1 (de %2 a %3)").arg(bits).arg(-max - 1).arg(max);
}

QString DoubleType()
{
    // NumberText clamps the largest double to 1.79769313486231e308, so the bound shown still reads
    // back as a double.
    const QString max = NumberText(std::numeric_limits<double>::max());
    return QStringLiteral("un double (de -%1 a %1)").arg(max);
}

// Every Raise function ends in this throw, so none of them returns.
[[noreturn]] void Raise(ErrorKind kind, const QString& cause) { throw RunTimeError(kind, cause); }

} // namespace

void RaiseOverflow(long long left, Operation operation, long long right, long long exact, int bits)
{
    // Example: Int16 30000 + 5000 gives "30000 + 5000 = 35000, que no cabe en un Int16 (de -32768
    // a 32767)".
    Raise(ErrorKind::Overflow, QStringLiteral("%1 = %2, que no cabe en %3")
                                   .arg(Written(Whole(left), operation, Whole(right)), Whole(exact), WholeType(bits)));
}

void RaiseOverflow(double left, Operation operation, double right)
{
    const QString written = Written(NumberText(left), operation, NumberText(right));
    const QString result = Wide(InLongDouble(left, operation, right));
    // Without a long double value, the message only says that the result does not fit.
    Raise(ErrorKind::Overflow, result.isEmpty()
                                   ? QStringLiteral("%1 da un número que no cabe en %2").arg(written, DoubleType())
                                   : QStringLiteral("%1 = %2, que no cabe en %3").arg(written, result, DoubleType()));
}

void RaiseBeyondDoubles(const QString& what)
{
    Raise(ErrorKind::Overflow, QStringLiteral("%1 no cabe en %2").arg(what, DoubleType()));
}

void RaiseOutOfRange(long long value, int bits)
{
    Raise(ErrorKind::Overflow, QStringLiteral("%1 no cabe en %2").arg(Whole(value), WholeType(bits)));
}

void RaiseRoundedOutOfRange(double value, int bits)
{
    const double rounded = std::nearbyint(value);
    // A whole or non-finite value simply does not fit. Otherwise the rounding is shown, as when
    // 32767.5 rounds half to even to 32768.
    Raise(ErrorKind::Overflow,
          rounded == value || !std::isfinite(value)
              ? QStringLiteral("%1 no cabe en %2").arg(NumberText(value), WholeType(bits))
              : QStringLiteral("%1 se redondea a %2, que no cabe en %3")
                    .arg(NumberText(value), NumberText(rounded), WholeType(bits)));
}

void RaiseDivisionByZero(double left, Operation operation, double right)
{
    Raise(ErrorKind::DivisionByZero,
          Written(NumberText(left), operation, NumberText(right)) + QStringLiteral(": división entre cero"));
}

void RaiseIndexOutOfRange(long long index, long long low, long long high)
{
    const QString cause = QStringLiteral("el índice %1 está fuera de los límites del vector (de %2 a %3)");
    // Each arg fills the lowest remaining placeholder, so index, low and high go to %1, %2 and %3
    // in turn.
    Raise(ErrorKind::IndexOutOfRange, cause.arg(index).arg(low).arg(high));
}
