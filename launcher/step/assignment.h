// SPDX-License-Identifier: MIT
#pragma once

#include "statementtable.h"
#include "steptypes.h" // StepStop, StepVariable

#include <QString>
#include <QStringList>

namespace launcher {

// An arithmetic line with its operands: «f *= i: f = 6 × 4 = 24.» The
// statement's own text (its operation, from the statement table) with the
// values its variables had at `before`, the stop before the line ran, put
// where the text reads them, and the value its target has at `after`, as
// gdb gave it. A whole array or record is left by its name, and so is a
// variable without a value. Nothing is worked out here. Empty when the
// statement is no arithmetic line, its target has no value at `after`, or
// no operand's value is known.
QString ExplainedOperation(const StatementTable::Statement& statement, const StepStop& before,
                           const StepStop& after);

// The elements of an array that changed, named as the code writes them:
// «cuenta[6] pasa de 2 a 3». Empty when the values are no arrays of the same
// bounds, or when more than a few elements changed (the whole is clearer).
QStringList ElementChanges(const StepVariable& before, const StepVariable& after);

} // namespace launcher
