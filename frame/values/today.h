// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>

// Today's date from the system clock.
QDate Today();
// Tests fix the date that Today gives; an invalid date goes back to the clock.
void SetTodayForTesting(QDate date);
