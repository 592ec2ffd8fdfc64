// SPDX-License-Identifier: MIT
#include "desglose.h"

namespace billetes {

Desglose Desglosa(Int32 euros)
{
    Desglose desglose;
    Int32 resto = euros;
    // Takes the largest value first and keeps the remainder: 1888 gives 3 of 500 (388 left), then
    // one of each smaller value, with 3 loose euros.
    for (std::size_t i = 0; i < kValores.size(); ++i) {
        desglose.billetes[i] = IntDiv(resto, kValores[i]);
        resto = Mod(resto, kValores[i]);
    }
    desglose.sueltos = resto;
    return desglose;
}

} // namespace billetes
