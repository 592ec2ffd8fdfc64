// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

namespace rootfinder {

// Solves a X² + b X + c = 0 and gives the kind of equation in tipo:
//   1  second degree, two real roots (equal when b² - 4ac is 0): sol1, sol2
//   2  second degree, two complex roots: sol1 + ima1 i and sol2 + ima2 i
//   3  first degree, one root: sol1
//   4  not an equation (a and b are 0)
// Only the results that the kind names are written; the others keep their
// values. A value beyond the double range is the overflow run-time error.
void ResolverEcuacion(double a, double b, double c, double& sol1, double& sol2, double& ima1, double& ima2,
                      Int16& tipo);

} // namespace rootfinder
