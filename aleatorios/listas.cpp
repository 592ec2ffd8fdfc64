// SPDX-License-Identifier: MIT
#include "listas.h"

#include "conversions.h"
#include "notas.h"
#include "runtime.h"

namespace aleatorios {

void IniVectorDados(Array<Int16>& v)
{
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        v[k] = Aleatorio(1, 6);
}

// Baja desde N y se para en 0 antes de leerlo: el elemento 0 nunca se lee.
Int16 PosEnVector(Int16 num, const Array<Int16>& v, Int16 N)
{
    Int16 p = N;
    bool encontrado = false;
    while (!encontrado) {
        if (p == 0)
            encontrado = true;
        else if (v[p] == num)
            encontrado = true;
        else
            --p;
    }
    return p;
}

void SacaVectorInt(const Array<Int16>& v)
{
    QString texto;
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        texto += NumberText(v[k]) + "\r\n";
    MessageBox(texto);
}

void SacaVectorDbl(const Array<double>& v)
{
    QString texto;
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        texto += FormatPattern(v[k], "0.00") + "\r\n";
    MessageBox(texto);
}

} // namespace aleatorios
