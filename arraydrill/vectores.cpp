// SPDX-License-Identifier: MIT
#include "vectores.h"

namespace arraydrill {

// Solo un elemento estrictamente menor cambia la posición: entre varios
// mínimos iguales gana el primero.
Int16 iMin(Int16 N, const Array<double>& v) { return iMin2(1, N, v); }

Int16 iMax(Int16 N, const Array<double>& v)
{
    Int16 p = 1;
    for (Int16 k = 2; k <= N; ++k)
        if (v[k] > v[p])
            p = k;
    return p;
}

Int16 iMin2(Int16 i, Int16 N, const Array<double>& v)
{
    Int16 p = i;
    for (Int16 k = i + 1; k <= N; ++k)
        if (v[k] < v[p])
            p = k;
    return p;
}

double SumaVector(Int16 N, const Array<double>& v)
{
    double s = 0;
    for (Int16 k = 1; k <= N; ++k)
        s = CheckFinite(s + v[k]);
    return s;
}

double MediaVector(Int16 N, const Array<double>& v) { return SumaVector(N, v) / N; }

void CopiaVector(Int16 N, const Array<double>& vo, Array<double>& vd)
{
    for (Int16 k = 1; k <= N; ++k)
        vd[k] = vo[k];
}

void SumaVectores(Int16 N, const Array<double>& v1, const Array<double>& v2, Array<double>& v)
{
    for (Int16 k = 1; k <= N; ++k)
        v[k] = CheckFinite(v1[k] + v2[k]);
}

// Ordenación por selección: cada casilla, desde la primera, recibe el menor
// de los que quedan.
void OrdenaVector(Int16 N, Array<double>& v)
{
    for (Int16 i = 1; i <= N - 1; ++i) {
        const Int16 p = iMin2(i, N, v);
        if (p != i)
            IntercambiaDbl(v[i], v[p]);
    }
}

void IntercambiaDbl(double& x, double& y)
{
    const double aux = x;
    x = y;
    y = aux;
}

// Dónde le toca ir a num entre los elementos 1 a N, en orden creciente. El
// centinela num en la casilla N + 1 detiene el recorrido, así que se devuelve
// N + 1 cuando num es el mayor.
Int16 PosOrd(Int16 num, Int16 N, Array<Int16>& v)
{
    v[N + 1] = num;
    Int16 p = 1;
    while (v[p] < num)
        ++p;
    return p;
}

void MuestraVectorDbl(OutputArea& pctRes, const Array<double>& v)
{
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        pctRes.Print(FormatPattern(v[k], "0.00"));
}

void MuestraVectorInt(OutputArea& pctRes, const Array<Int16>& v)
{
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        pctRes.Print(v[k]);
}

} // namespace arraydrill
