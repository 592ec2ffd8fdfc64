// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace idletter {

// True when every character of str is a decimal digit, 0 to 9; true for "".
bool Digitos(const QString& str);

} // namespace idletter
