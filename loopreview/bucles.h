// SPDX-License-Identifier: MIT
#pragma once

#include "outputarea.h"
#include "values.h"

// The loops of the exercises. Whole numbers are 16-bit: a value that leaves
// that range, a loop counter's last step included, ends the program with the
// overflow error.
namespace loopreview {

// The value after n on its way to 1: half of an even n, 3·n + 1 for an odd one.
Int16 SiguienteValor(Int16 n);

// How many steps take n (1 or more) to 1.
Int16 PasosReduccion(Int16 n);

// The sum of the divisors of n that are smaller than n; 0 below 2.
Int16 SumaDivisores(Int16 n);

// The cosine of x (radians) summed from its series, up to and including the
// first term that changes the sum by less than 1e-6.
double Coseno(double x);

// Prints the m rows of the tree into pctRes one character at a time: row i
// holds m - i blanks and 2·i - 1 stars. Any area with the output area's Print
// will do, so that a tree too big to keep can still be counted.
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
