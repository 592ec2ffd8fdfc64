// SPDX-License-Identifier: MIT
#pragma once

#include "array.h"
#include "checked.h"

// The random marks and whole numbers that the array and random-list
// exercises draw, from the frame's generator.

// Each element, lowest index first, receives a mark from 0 up to but not
// including 10.
void IniVectorNotas(Array<double>& v);
// A whole number from min to max.
Int32 Aleatorio(Int32 min, Int32 max);
