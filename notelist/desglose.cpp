// SPDX-License-Identifier: MIT
#include "desglose.h"

namespace notelist {

QStringList LineasDesglose(Int32 euros)
{
    QStringList lineas;
    Int32 resto = euros;
    for (const Int32 valor : kValores) {
        // Each value takes as many notes as fit in what is left; 1888 gives 3 of 500 and leaves
        // 388 for 200.
        const Int16 cuenta = IntDiv(resto, valor);
        resto = Mod(resto, valor);
        const QString deValor = " de " + NumberText(valor) + " €";
        if (cuenta == 1)
            lineas << "1 billete" + deValor;
        else if (cuenta > 1)
            lineas << NumberText(cuenta) + " billetes" + deValor;
    }
    // What remains is below 5, the smallest note: 1888 leaves 3, printed as moneda suelta.
    if (resto == 1)
        lineas << "1 € suelto";
    else if (resto > 1)
        lineas << NumberText(resto) + " € en moneda suelta";
    return lineas;
}

} // namespace notelist
