// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

#include <QString>

// Conversions between texts and numbers. All but LeadingValue follow the
// user's regional settings (decimal separator and digit grouping), read from
// the environment through QLocale.

// The number that leads the text, read with a period as decimal point; 0 when
// none leads. Blanks before and among its characters are skipped.
double LeadingValue(const QString& text);

// True when the text is a number under the regional settings: blanks around,
// an optional sign, digits (optionally in groups of three), the decimal
// separator and an exponent. The strict conversions accept the same texts.
bool IsNumericText(const QString& text);

// Strict conversions: a text that IsNumericText rejects is a run-time error;
// a whole number is rounded half to even and must fit its type.
double ToDouble(const QString& text);
Int16 ToInteger(const QString& text);
Int16 ToInteger(double value);
Int32 ToLong(const QString& text);
Int32 ToLong(double value);

// A text as the code would write it: in double quotes, with its line breaks,
// tabs, quotes and backslashes escaped.
QString QuotedText(const QString& text);

// A number as the programs show it: regional decimal separator, no grouping,
// no blanks, at most 15 significant digits and no trailing zeros.
QString NumberText(double value);
QString NumberText(Int16 value);
QString NumberText(Int32 value);

// The number rounded to the decimals of a "0" or "0.00"-style pattern, with
// at least one digit before the regional decimal separator.
QString FormatPattern(double value, const QString& pattern);
