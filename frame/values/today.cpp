// SPDX-License-Identifier: MIT
#include "today.h"

namespace {
// A default QDate is invalid, so Today reads the clock until a test sets a date.
QDate fixedToday;
}

QDate Today() { return fixedToday.isValid() ? fixedToday : QDate::currentDate(); }

void SetTodayForTesting(QDate date) { fixedToday = date; }
