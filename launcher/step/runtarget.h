// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h" // StepStop
#include "statementtable.h"

#include <QString>

namespace launcher {

// Where "Ejecutar hasta aquí" runs to from a stop: the first line of the
// statement at the line asked for, in the routine where the program stands
// (its closing brace is where it ends); or, when that line holds no
// statement of that routine, why not, in one Spanish sentence. Without a
// table every line is taken as it is.
struct RunTarget {
    int line = 0;
    QString refusal;
};

RunTarget RunTargetOf(const StatementTable& table, const StepStop& at, const QString& source, int line);

} // namespace launcher
