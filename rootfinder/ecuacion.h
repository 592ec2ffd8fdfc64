// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

namespace rootfinder {

// Resuelve a X² + b X + c = 0 y devuelve en tipo la clase de ecuación:
//   1  de segundo grado, dos raíces reales (iguales si b² - 4ac es 0): sol1, sol2
//   2  de segundo grado, dos raíces complejas: sol1 + ima1 i y sol2 + ima2 i
//   3  de primer grado, una raíz: sol1
//   4  no es una ecuación (a y b son 0)
// Solo se escriben los resultados que nombra el tipo; los demás conservan su
// valor. Un valor fuera del rango de double es el error de desbordamiento.
void ResolverEcuacion(double a, double b, double c, double& sol1, double& sol2, double& ima1, double& ima2,
                      Int16& tipo);

} // namespace rootfinder
