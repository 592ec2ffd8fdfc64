// SPDX-License-Identifier: MIT
#include "rutinas.h"

namespace cadenas {

namespace {

// Cuántos caracteres de s cumplen la prueba. El contador es de 32 bits y
// puede pasar de la longitud, así que un texto de justo 32767 caracteres
// sigue cabiendo.
Int16 ContSi(const QString& s, bool (*test)(const QString&))
{
    const Int16 largo = Length(s);
    Int16 n = 0;
    for (Int32 i = 1; i <= largo; ++i)
        if (test(Substring(s, i, 1)))
            ++n;
    return n;
}

} // namespace

bool EsMay(const QString& c)
{
    const Int16 codigo = CharCode(c);
    return codigo >= 65 && codigo <= 90;
}

bool EsMin(const QString& c)
{
    const Int16 codigo = CharCode(c);
    return codigo >= 97 && codigo <= 122;
}

bool EsVoc(const QString& c)
{
    const QString may = ToUpper(c);
    return may == "A" || may == "E" || may == "I" || may == "O" || may == "U";
}

bool EsCns(const QString& c)
{
    const QString may = ToUpper(c);
    return EsMay(may) && !EsVoc(may);
}

bool EsPalindromo(const QString& s)
{
    const Int16 largo = Length(s);
    QString reves;
    for (Int32 i = largo; i >= 1; --i)
        reves += Substring(s, i, 1);
    return reves == s;
}

Int16 ContMay(const QString& s) { return ContSi(s, EsMay); }
Int16 ContMin(const QString& s) { return ContSi(s, EsMin); }
Int16 ContVoc(const QString& s) { return ContSi(s, EsVoc); }
Int16 ContCns(const QString& s) { return ContSi(s, EsCns); }

Int16 ContVecesPal(const QString& s, const QString& p)
{
    const Int16 L = Length(p);
    const Int16 largo = Length(s);
    Int16 n = 0;
    for (Int32 i = 1; i <= largo; ++i)
        if (Substring(s, i, L) == p) // más corto donde quedan menos de L caracteres
            ++n;
    return n;
}

QString cnvTilde(const QString& car)
{
    // Cada letra del primer texto se cambia por la que ocupa su mismo lugar en el segundo.
    static const QString conTilde = QStringLiteral("áàäâéèëêíìïîóòöôúùüûñç");
    static const QString sinTilde = QStringLiteral("aaaaeeeeiiiioooouuuunc");
    const qsizetype i = car.size() == 1 ? conTilde.indexOf(car[0]) : -1;
    return i < 0 ? car : QString(sinTilde[i]);
}

} // namespace cadenas
