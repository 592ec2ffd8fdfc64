// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QString>

// Las rutinas de texto de los ejercicios. Los textos se comparan exactamente,
// código a código: cuentan mayúsculas, tildes y espacios. La clase de un
// carácter depende de su código Windows-1252, así que las letras con tilde, la
// ñ y la ç no cuentan como letras, vocales ni consonantes.
//
// Longitudes, posiciones y cuentas son de 16 bits: un texto de más de 32767
// caracteres es un desbordamiento en cuanto se toma su longitud.
namespace cadenas {

// Pruebas sobre un texto de un carácter.
bool EsMay(const QString& c); // de la A a la Z
bool EsMin(const QString& c); // de la a a la z
bool EsVoc(const QString& c); // a e i o u, mayúscula o minúscula
bool EsCns(const QString& c); // cualquier otra letra de la A a la Z, mayúscula o minúscula (Y incluida)

// Cierto si s leída al revés es exactamente s.
bool EsPalindromo(const QString& s);

// Cuántos caracteres de s pasan cada prueba.
Int16 ContMay(const QString& s);
Int16 ContMin(const QString& s);
Int16 ContVoc(const QString& s);
Int16 ContCns(const QString& s);

// Cuántas veces aparece p en s; las apariciones pueden solaparse, y la
// palabra vacía aparece en cada posición.
Int16 ContVecesPal(const QString& s, const QString& p);

// El carácter sin su tilde (la ñ da n y la ç da c); solo se cambian las
// minúsculas.
QString cnvTilde(const QString& car);

} // namespace cadenas
