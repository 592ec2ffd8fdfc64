// SPDX-License-Identifier: MIT
#include "arithmetic.h"

#include "conversions.h"
#include "runtimeerror.h"

// Infinity and NaN alike raise the overflow error, named only as "el resultado", since no
// operation is known here.
double CheckFinite(double value)
{
    if (!std::isfinite(value))
        RaiseBeyondDoubles(QStringLiteral("el resultado"));
    return value;
}

double Divide(double dividend, double divisor)
{
    // Zero is tested before dividing: 1/0 would give an infinity and 0/0 a NaN, which CheckFinite
    // would report as an overflow instead of a division by zero.
    if (divisor == 0)
        RaiseDivisionByZero(dividend, Operation::Divide, divisor);
    return CheckFinite(dividend, Operation::Divide, divisor, dividend / divisor);
}

double SquareRoot(double value)
{
    if (value < 0)
        throw RunTimeError(ErrorKind::InvalidArgument,
                           NumberText(value) + QStringLiteral(" es negativo y no tiene raíz cuadrada"));
    return std::sqrt(value);
}

double Power(double base, double exponent)
{
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) { // a negative base to a fractional power
        throw RunTimeError(ErrorKind::InvalidArgument,
                           QStringLiteral("%1 elevado a %2: una base negativa solo admite exponentes enteros")
                               .arg(NumberText(base), NumberText(exponent)));
    }
    // pow(0, -1) gives an infinity, not a NaN, so it passes the test above. This test must come
    // before CheckFinite for it to be reported as a division by zero.
    if (base == 0 && exponent < 0)
        RaiseDivisionByZero(base, Operation::Power, exponent);
    return CheckFinite(base, Operation::Power, exponent, result);
}

// Floor, not truncation: -2.5 gives -3.
double IntPart(double value) { return std::floor(value); }
