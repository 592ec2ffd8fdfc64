// SPDX-License-Identifier: MIT
#pragma once

#include "statementtable.h"
#include "values.h" // ErrorKind

#include <QString>

namespace launcher {

// A run-time error explained with the values that caused it: the cause the
// frame wrote where it raised the error ("479001600 × 13 = 6227020800, que
// no cabe en un Int32 (…)"), placed in the statement that raised it as the
// code writes it: "f *= i: 479001600 × 13 = …". A text that is not a number
// is named by the variable it was read for and the box it came from, a
// division by zero by its divisor. Empty when the error carries no cause;
// the statement may be unknown (null).
QString ExplainedError(ErrorKind kind, const QString& cause, const StatementTable::Statement* statement);

} // namespace launcher
