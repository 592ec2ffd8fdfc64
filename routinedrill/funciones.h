// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

#include <QString>

// Las rutinas de los ejercicios: cada una recibe su parámetro por valor y
// devuelve su resultado. Una cuenta de 16 bits que se sale de su rango es el
// error de desbordamiento.
namespace routinedrill {

// Las cifras de n en orden inverso; 0 si n es 0 o negativo, y los ceros
// finales de n se pierden (120 da 21).
Int16 Invertido(Int16 n);
Int16 ValorAbs(Int16 n);
// Cierto si n se lee igual al revés.
bool EsCapicua(Int16 n);
double EurosAPtas(double euros);
// De "Enero" a "Diciembre"; "No-mes" para cualquier otro número.
QString NombreMes(Int16 mes);
// La fecha de hoy en palabras, como «5 de Marzo de 2024».
QString FechaHoy();

} // namespace routinedrill
