// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QStringList>

#include <array>

namespace notelist {

// Los valores de los billetes en euros, de mayor a menor.
inline constexpr std::array<Int32, 7> kValores = {500, 200, 100, 50, 20, 10, 5};

// Las líneas que desglosan una cantidad de euros en billetes, de mayor a menor
// valor: una por cada valor que aparece ("1 billete de 500 €", "3 billetes de
// 500 €") y otra para los euros sueltos ("1 € suelto", "3 € en moneda
// suelta"). Una cantidad negativa no da ninguna línea. Una cuenta que no cabe
// en 16 bits (16384000 € o más) es el error de desbordamiento.
QStringList LineasDesglose(Int32 euros);

} // namespace notelist
