// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QString>

// The text routines of the exercises. Texts are compared exactly, code against
// code: case, accents and blanks all count. A character's class goes by its
// Windows-1252 code, so accented letters, ñ and ç are neither letters, vowels
// nor consonants.
//
// Lengths, positions and counts are 16-bit: a text longer than 32767
// characters is an overflow as soon as its length is taken.
namespace cadenas {

// Tests on a text of one character.
bool EsMay(const QString& c); // A to Z
bool EsMin(const QString& c); // a to z
bool EsVoc(const QString& c); // a e i o u in either case
bool EsCns(const QString& c); // any other letter from A to Z, in either case (Y included)

// True when s read backwards is exactly s.
bool EsPalindromo(const QString& s);

// How many characters of s pass each test.
Int16 ContMay(const QString& s);
Int16 ContMin(const QString& s);
Int16 ContVoc(const QString& s);
Int16 ContCns(const QString& s);

// How many times p occurs in s; occurrences may overlap, and the empty word
// occurs at every position.
Int16 ContVecesPal(const QString& s, const QString& p);

// The character with its accent taken off; only lower-case letters are folded.
QString cnvTilde(const QString& car);

} // namespace cadenas
