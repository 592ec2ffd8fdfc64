// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <array>

namespace billetes {

// The banknote values in euros, greatest first.
inline constexpr std::array<int, 7> kValores = {500, 200, 100, 50, 20, 10, 5};

// An amount of euros broken into banknotes.
struct Desglose {
    std::array<Int16, 7> billetes; // how many notes of each value, in the order of kValores
    Int32 sueltos;                 // the euros left over
};

// Greatest value first, each count taken whole from what is left. A negative
// amount gives counts of 0 or below. A count beyond 16 bits (16384000 € or
// more) is the overflow run-time error.
Desglose Desglosa(Int32 euros);

} // namespace billetes
