// SPDX-License-Identifier: MIT
#pragma once

#include "array.h"
#include "checked.h"

// Las notas y los enteros aleatorios que sacan los ejercicios de vectores y
// de listas aleatorias, con el generador aleatorio común.

// Cada elemento, desde el índice más bajo, recibe una nota de 0 a 10, sin
// llegar a 10.
void IniVectorNotas(Array<double>& v);
// Un entero de min a max, ambos incluidos.
Int32 Aleatorio(Int32 min, Int32 max);
