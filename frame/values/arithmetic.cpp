// SPDX-License-Identifier: MIT
#include "arithmetic.h"

#include "runtimeerror.h"

#include <cmath>

double CheckFinite(double value)
{
    if (!std::isfinite(value))
        throw RunTimeError(ErrorKind::Overflow);
    return value;
}

double Divide(double dividend, double divisor)
{
    if (divisor == 0)
        throw RunTimeError(ErrorKind::DivisionByZero);
    return CheckFinite(dividend / divisor);
}

double SquareRoot(double value)
{
    if (value < 0)
        throw RunTimeError(ErrorKind::InvalidArgument);
    return std::sqrt(value);
}

double Power(double base, double exponent)
{
    const double result = std::pow(base, exponent);
    if (std::isnan(result))
        throw RunTimeError(ErrorKind::InvalidArgument); // a negative base to a fractional power
    if (base == 0 && exponent < 0)
        throw RunTimeError(ErrorKind::DivisionByZero);
    return CheckFinite(result);
}

double IntPart(double value) { return std::floor(value); }
