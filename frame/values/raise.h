// SPDX-License-Identifier: MIT
#pragma once

#include "runtimeerror.h" // what they raise

#include <QString>

// The run-time errors that the inline value rules raise, each with its cause
// written from the values at hand. Out of line and cold: the cause's text is
// built only when an error is raised, so that the check on every operation of
// a program stays a comparison and a jump.

// An operation, written as a student writes it in the code.
enum class Operation { Add, Subtract, Multiply, Divide, IntDiv, Mod, Power, Negate };

// "479001600 × 13 = 6227020800, que no cabe en un Int32 (de -2147483648 a
// 2147483647)": the operation on whole numbers of `bits` bits and its exact
// result. A negation has no left operand.
[[noreturn, gnu::cold]] void RaiseOverflow(long long left, Operation operation, long long right, long long exact,
                                           int bits);
// "1e+308 × 10 = 1e+309, que no cabe en un double (…)": the result is worked
// out again in a wider type to be shown.
[[noreturn, gnu::cold]] void RaiseOverflow(double left, Operation operation, double right);
// "\"1e400\" no cabe en un double (…)": what is not a double, written, or
// "el resultado" when only the result is known.
[[noreturn, gnu::cold]] void RaiseBeyondDoubles(const QString& what);
// "40000 no cabe en un Int16 (de -32768 a 32767)": a whole number stored in a
// narrower type.
[[noreturn, gnu::cold]] void RaiseOutOfRange(long long value, int bits);
// "32767,5 se redondea a 32768, que no cabe en un Int16 (…)": a double stored
// in a whole number.
[[noreturn, gnu::cold]] void RaiseRoundedOutOfRange(double value, int bits);
// "7 / 0: división entre cero", "Mod(7, 0): división entre cero".
[[noreturn, gnu::cold]] void RaiseDivisionByZero(double left, Operation operation, double right);
// "el índice 11 está fuera de los límites del vector (de 1 a 10)".
[[noreturn, gnu::cold]] void RaiseIndexOutOfRange(long long index, long long low, long long high);
