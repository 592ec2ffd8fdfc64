// SPDX-License-Identifier: MIT
#include "dni.h"

#include "values.h"

namespace idletter {

bool Digitos(const QString& str)
{
    bool resultado = true;
    const Int16 largo = Length(str);
    for (Int16 i = 1; i <= largo; ++i) {
        // Se compara por código de carácter: entre los dos solo están "0" a "9".
        const QString c = Substring(str, i, 1);
        if (c < "0" || c > "9")
            resultado = false;
    }
    return resultado;
}

} // namespace idletter
