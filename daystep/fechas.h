// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

namespace daystep {

// Cierto si año es bisiesto: divisible entre 4 y no entre 100, o entre 400.
bool Bisiesto(Int16 año);

// Cierto si los tres números forman una fecha válida de los años 2000 a 2100.
bool FechaOk(Int16 día, Int16 mes, Int16 año);

// Pasa una fecha válida al día siguiente, cambiando de mes y de año si toca.
void DayStep(Int16& día, Int16& mes, Int16& año);

} // namespace daystep
