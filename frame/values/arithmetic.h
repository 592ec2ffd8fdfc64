// SPDX-License-Identifier: MIT
#pragma once

#include "raise.h"

#include <cmath>

// Arithmetic on doubles with the course's run-time errors: a result beyond
// the double range is an overflow, a division by zero and the square root of
// a negative are errors of their own.

// The value itself, or the overflow error when it left the double range.
double CheckFinite(double value);
// The result of left operation right, or the overflow error explained with
// the operation. Inline: it is on every operation of a whole number with a
// double.
inline double CheckFinite(double left, Operation operation, double right, double result)
{
    if (!std::isfinite(result))
        RaiseOverflow(left, operation, right);
    return result;
}
double Divide(double dividend, double divisor);
double SquareRoot(double value);
double Power(double base, double exponent);
// The largest whole number not above value.
double IntPart(double value);
