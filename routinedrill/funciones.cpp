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

// -(-32768) does not fit in 16 bits: the overflow error.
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

// The date is read once, so that day, month and year belong to the same day.
QString FechaHoy()
{
    const QDate hoy = Today();
    return NumberText(Int32(hoy.day())) + " de " + NombreMes(hoy.month()) + " de " + NumberText(Int32(hoy.year()));
}

} // namespace routinedrill
