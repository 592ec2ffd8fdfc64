// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

#include <QString>

// Text functions. Lengths and positions count characters from 1; a character's
// code is its Windows-1252 code.

Int32 Length(const QString& text);
// count characters from start (1 for the first); fewer, or "", past the end.
QString Substring(const QString& text, Int32 start, Int32 count);
// The code of the first character; one outside Windows-1252 has the code of "?".
Int16 CharCode(const QString& text);
// Case mapping one character at a time, accented letters included: the
// result always has the length of the text.
QString ToUpper(const QString& text);
QString ToLower(const QString& text);
