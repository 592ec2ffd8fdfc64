// SPDX-License-Identifier: MIT
#pragma once

#include "array.h"
#include "checked.h"

// Las rutinas de listas aleatorias de los ejercicios, además de Aleatorio e
// IniVectorNotas, que son comunes. El valor buscado y la cantidad se pasan por
// valor, los vectores por referencia; las rutinas sin cantidad trabajan con
// todo el vector, desde el índice más bajo.
namespace aleatorios {

// Cada elemento recibe una tirada de dado, del 1 al 6.
void IniVectorDados(Array<Int16>& v);
// La última de las posiciones 1 a N cuyo elemento es num; 0 si no hay ninguna.
Int16 PosEnVector(Int16 num, const Array<Int16>& v, Int16 N);
// Los elementos en un cuadro de mensaje, uno por línea, cada línea acabada
// en CR LF.
void SacaVectorInt(const Array<Int16>& v);
// Igual, pero cada elemento como una nota con dos decimales.
void SacaVectorDbl(const Array<double>& v);

} // namespace aleatorios
