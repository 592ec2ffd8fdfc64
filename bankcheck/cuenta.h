// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QString>

#include <vector>

namespace bankcheck {

// Cierto si todos los caracteres de str son dígitos del 0 al 9; cierto
// también para "".
bool Digitos(const QString& str);

// El dígito de control, de 0 a 9, de los dígitos de str ponderados por k: el
// dígito i (contando desde 0) se multiplica por k[i], y el resto r de dividir
// la suma entre 11 da 11 - r, salvo que 0 da 0 y 1 da 1.
Int16 CalDigCtrl(const QString& str, const std::vector<Int16>& k);

} // namespace bankcheck
