// SPDX-License-Identifier: MIT
#pragma once

#include "statementtable.h"
#include "steptypes.h"

#include <QString>
#include <QStringList>

namespace launcher {

// Adivinar's rules, apart from the window.

// The variables that the statement on the stop's line writes, as the
// statement table says: the one it assigns or increments (an element's
// array), and those it declares.
QStringList WrittenBy(const StatementTable& statements, const StepStop& at);

// Whether a student's answer is the value as the table writes it: numbers
// by value (either decimal mark, any zeros), anything else exactly, a text
// with or without its quotes.
bool SameValue(const QString& answer, const QString& value);

} // namespace launcher
