// SPDX-License-Identifier: MIT
#include "cuenta.h"

namespace bankcheck {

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

Int16 CalDigCtrl(const QString& str, const std::vector<Int16>& k)
{
    Int16 suma = 0;
    for (std::size_t i = 0; i < k.size(); ++i)
        suma = suma + LeadingValue(Substring(str, Int32(i) + 1, 1)) * k[i];
    Int16 d = 11 - Mod(suma, 11);
    if (d > 9) // 10 pasa a 1 y 11 pasa a 0
        d = 11 - d;
    return d;
}

} // namespace bankcheck
