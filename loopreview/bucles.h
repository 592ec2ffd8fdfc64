// SPDX-License-Identifier: MIT
#pragma once

#include "outputarea.h"
#include "values.h"

// Los bucles de los ejercicios. Los enteros son de 16 bits: un valor que se
// sale de ese rango, incluido el último paso de un contador, termina el
// programa con el error de desbordamiento.
namespace loopreview {

// El valor que sigue a n camino de 1: la mitad si n es par, 3·n + 1 si es impar.
Int16 SiguienteValor(Int16 n);

// Cuántos pasos llevan n (1 o más) hasta 1.
Int16 PasosReduccion(Int16 n);

// La suma de los divisores de n menores que n; 0 si n es menor que 2.
Int16 SumaDivisores(Int16 n);

// El coseno de x (en radianes) sumando su serie, hasta el primer término que
// cambia la suma en menos de 1e-6, incluido.
double Coseno(double x);

// Escribe en pctRes las m filas del pino, carácter a carácter: la fila i
// lleva m - i espacios y 2·i - 1 asteriscos. Sirve cualquier área con el Print
// del área de salida, para poder contar un pino demasiado grande para guardarlo.
template <typename Area>
void PintaPino(Area& pctRes, Int16 m)
{
    for (Int16 i = 1; i <= m; ++i) {
        for (Int16 j = i; j <= m - 1; ++j)
            pctRes.Print(QStringLiteral(" "), LineEnd::StayOnLine);
        for (Int16 j = 1; j <= 2 * i - 2; ++j)
            pctRes.Print(QStringLiteral("*"), LineEnd::StayOnLine);
        pctRes.Print(QStringLiteral("*"));
    }
}

} // namespace loopreview
