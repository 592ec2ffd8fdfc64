// SPDX-License-Identifier: MIT
#include "fechas.h"

namespace daystep {

bool Bisiesto(Int16 año) { return (Mod(año, 4) == 0 && Mod(año, 100) != 0) || Mod(año, 400) == 0; }

bool FechaOk(Int16 día, Int16 mes, Int16 año)
{
    const bool enRango = día >= 1 && día <= 31 && mes >= 1 && mes <= 12 && año >= 2000 && año <= 2100;
    const bool mesDe30 = mes == 2 || mes == 4 || mes == 6 || mes == 9 || mes == 11;
    return enRango && !(día == 31 && mesDe30) && !(día == 30 && mes == 2) &&
           !(día == 29 && mes == 2 && !Bisiesto(año));
}

void DayStep(Int16& día, Int16& mes, Int16& año)
{
    día = día + 1;
    // Un día que se pasa del final de su mes empieza el mes siguiente.
    if (!FechaOk(día, mes, año)) {
        día = 1;
        mes = mes + 1;
        if (mes == 13) {
            mes = 1;
            año = año + 1;
        }
    }
}

} // namespace daystep
