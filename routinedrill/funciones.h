// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

#include <QString>

// The routines of the exercises: each takes its parameter by value and
// returns its result. 16-bit arithmetic that leaves its range is the
// overflow run-time error.
namespace routinedrill {

// The decimal digits of n in reverse order; 0 for n of 0 or below, and the
// trailing zeros of n are lost (120 gives 21).
Int16 Invertido(Int16 n);
Int16 ValorAbs(Int16 n);
// True when n reads the same reversed.
bool EsCapicua(Int16 n);
double EurosAPtas(double euros);
// "Enero" to "Diciembre"; "No-mes" for any other number.
QString NombreMes(Int16 mes);
// Today's date in words, as «5 de Marzo de 2024».
QString FechaHoy();

} // namespace routinedrill
