// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

namespace daystep {

// True when año is a leap year: divisible by 4 and not by 100, or by 400.
bool Bisiesto(Int16 año);

// True when the three numbers form a valid date of the years 2000 to 2100.
bool FechaOk(Int16 día, Int16 mes, Int16 año);

// Moves a valid date to the next day, rolling over the month and the year.
void DayStep(Int16& día, Int16& mes, Int16& año);

} // namespace daystep
