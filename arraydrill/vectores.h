// SPDX-License-Identifier: MIT
#pragma once

#include "outputarea.h"
#include "values.h"

// Las rutinas de vectores de los ejercicios. Cantidades y posiciones se pasan
// por valor; los vectores y los valores que la rutina cambia, por referencia.
// Las rutinas con una cantidad N trabajan con los elementos 1 a N; las demás,
// con todo el vector, desde el índice más bajo.
namespace arraydrill {

Int16 iMin(Int16 N, const Array<double>& v);
Int16 iMax(Int16 N, const Array<double>& v);
Int16 iMin2(Int16 i, Int16 N, const Array<double>& v);
double SumaVector(Int16 N, const Array<double>& v);
double MediaVector(Int16 N, const Array<double>& v);
void CopiaVector(Int16 N, const Array<double>& vo, Array<double>& vd);
void SumaVectores(Int16 N, const Array<double>& v1, const Array<double>& v2, Array<double>& v);
void OrdenaVector(Int16 N, Array<double>& v);
void IntercambiaDbl(double& x, double& y);
Int16 PosOrd(Int16 num, Int16 N, Array<Int16>& v);
void MuestraVectorDbl(OutputArea& pctRes, const Array<double>& v);
void MuestraVectorInt(OutputArea& pctRes, const Array<Int16>& v);

} // namespace arraydrill
