// SPDX-License-Identifier: MIT
#pragma once

#include "array.h"
#include "checked.h"

// The random-list routines of the exercises, besides the shared Aleatorio
// and IniVectorNotas. The search value and the count are taken by value,
// arrays by reference; the routines without a count work on the whole array,
// lowest index first.
namespace aleatorios {

// Each element receives a die throw, from 1 to 6.
void IniVectorDados(Array<Int16>& v);
// The last of positions 1 to N whose element equals num; 0 when there is none.
Int16 PosEnVector(Int16 num, const Array<Int16>& v, Int16 N);
// The elements in one message box, one a line, each line ended by a CR LF.
void SacaVectorInt(const Array<Int16>& v);
// Likewise, each element as a mark with two decimals.
void SacaVectorDbl(const Array<double>& v);

} // namespace aleatorios
