// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QString>

#include <vector>

namespace bankcheck {

// True when every character of str is a decimal digit, 0 to 9; true for "".
bool Digitos(const QString& str);

// The control digit, 0 to 9, of the digits of str weighted by k: the i-th
// digit (from 0) is multiplied by k[i], and the remainder r of the sum
// divided by 11 gives 11 - r, except that 0 gives 0 and 1 gives 1.
Int16 CalDigCtrl(const QString& str, const std::vector<Int16>& k);

} // namespace bankcheck
