// SPDX-License-Identifier: MIT
#include "ecuacion.h"

#include "arithmetic.h"

namespace rootfinder {

void ResolverEcuacion(double a, double b, double c, double& sol1, double& sol2, double& ima1, double& ima2,
                      Int16& tipo)
{
    if (a != 0) {
        // Si 4a es finito, también lo es 2a.
        const double d = CheckFinite(Power(b, 2) - CheckFinite(CheckFinite(4 * a) * c));
        if (d >= 0) {
            tipo = 1;
            sol1 = Divide(-b + SquareRoot(d), 2 * a);
            sol2 = Divide(-b - SquareRoot(d), 2 * a);
        } else {
            // La primera parte imaginaria lleva el signo de a; la segunda, el contrario.
            tipo = 2;
            sol1 = Divide(-b, 2 * a);
            sol2 = sol1;
            ima1 = Divide(SquareRoot(-d), 2 * a);
            ima2 = Divide(-SquareRoot(-d), 2 * a);
        }
    } else if (b != 0) {
        tipo = 3;
        sol1 = Divide(-c, b);
    } else {
        tipo = 4;
    }
}

} // namespace rootfinder
