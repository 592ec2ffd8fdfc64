// SPDX-License-Identifier: MIT
#include "funciones.h"

#include "values.h"

namespace routinedrill {

Int16 Invertido(Int16 n)
{
    Int16 r = 0;
    while (n > 0) {
        r = r * 10 + Mod(n, 10);
        n = IntDiv(n, 10);
    }
    return r;
}

// -(-32768) no cabe en 16 bits: error de desbordamiento.
Int16 ValorAbs(Int16 n) { return n < 0 ? -n : n; }

bool EsCapicua(Int16 n) { return Invertido(n) == n; }

double EurosAPtas(double euros) { return CheckFinite(euros * 166.386); }

QString NombreMes(Int16 mes)
{
    static const char* const nombres[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                          "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (mes < 1 || mes > 12)
        return QStringLiteral("No-mes");
    return QString::fromUtf8(nombres[mes.value() - 1]);
}

// La fecha se lee una sola vez, para que día, mes y año sean del mismo día.
QString FechaHoy()
{
    const QDate hoy = Today();
    return NumberText(Int32(hoy.day())) + " de " + NombreMes(hoy.month()) + " de " + NumberText(Int32(hoy.year()));
}

} // namespace routinedrill
