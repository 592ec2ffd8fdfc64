// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QStringList>

#include <array>

namespace notelist {

// The banknote values in euros, greatest first.
inline constexpr std::array<Int32, 7> kValores = {500, 200, 100, 50, 20, 10, 5};

// The lines that list an amount of euros in banknotes, greatest value first:
// one for each value that occurs ("1 billete de 500 €", "3 billetes de 500 €")
// and one for the loose euros ("1 € suelto", "3 € en moneda suelta"). A
// negative amount lists nothing. A count beyond 16 bits (16384000 € or more)
// is the overflow run-time error.
QStringList LineasDesglose(Int32 euros);

} // namespace notelist
