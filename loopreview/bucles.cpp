// SPDX-License-Identifier: MIT
#include "bucles.h"

#include <cmath>

namespace loopreview {

Int16 SiguienteValor(Int16 n)
{
    if (Mod(n, 2) == 0)
        return IntDiv(n, 2);
    return n * 3 + 1; // pasa de 32767 a partir del impar 10923
}

Int16 PasosReduccion(Int16 n)
{
    Int16 pasos = 0;
    while (n != 1) {
        ++pasos;
        n = SiguienteValor(n);
    }
    return pasos;
}

Int16 SumaDivisores(Int16 n)
{
    Int16 suma = 0;
    for (Int16 i = 1; i <= n - 1; ++i)
        if (Mod(n, i) == 0)
            suma = suma + i;
    return suma;
}

// El término k de la serie es (-1)^k · x^(2k) / (2k)!. El ángulo no se reduce
// antes a un periodo, así que uno grande suma términos enormes: con 60
// radianes, el factorial o la potencia se salen del rango de double
// (desbordamiento).
double Coseno(double x)
{
    double suma = 0;
    double diferencia = 0;
    Int16 k = 0;
    do {
        double factorial = 1;
        for (Int16 i = 2; i <= 2 * k; ++i)
            factorial = factorial * i;
        const Int16 signo = Power(-1, double(k));
        const double potencia = Power(x, double(2 * k));
        const double nueva = suma + signo * potencia / factorial;
        diferencia = std::abs(suma - nueva);
        ++k;
        suma = nueva;
    } while (diferencia >= 1e-6);
    return suma;
}

} // namespace loopreview
