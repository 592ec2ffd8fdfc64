// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <array>

namespace billetes {

// Los valores de los billetes en euros, de mayor a menor.
inline constexpr std::array<int, 7> kValores = {500, 200, 100, 50, 20, 10, 5};

// Una cantidad de euros desglosada en billetes.
struct Desglose {
    std::array<Int16, 7> billetes; // cuántos billetes de cada valor, en el orden de kValores
    Int32 sueltos;                 // los euros que sobran
};

// Empieza por el valor mayor y de lo que queda toma cada vez los billetes
// enteros que caben. Una cantidad negativa da cuentas de 0 o menos. Una cuenta
// que no cabe en 16 bits (16384000 € o más) es el error de desbordamiento.
Desglose Desglosa(Int32 euros);

} // namespace billetes
