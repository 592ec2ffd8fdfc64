// SPDX-License-Identifier: MIT
#pragma once

// Arithmetic on doubles with the course's run-time errors: a result beyond
// the double range is an overflow, a division by zero and the square root of
// a negative are errors of their own.

// The value itself, or the overflow error when it left the double range.
double CheckFinite(double value);
double Divide(double dividend, double divisor);
double SquareRoot(double value);
double Power(double base, double exponent);
// The largest whole number not above value.
double IntPart(double value);
