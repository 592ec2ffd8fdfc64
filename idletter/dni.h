// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace idletter {

// Cierto si todos los caracteres de str son dígitos del 0 al 9; cierto
// también para "".
bool Digitos(const QString& str);

} // namespace idletter
