// SPDX-License-Identifier: MIT
// Any double written with NumberText and FormatPattern, under Spanish or
// English settings. Bytes 1 to 8 are the double's bits; byte 9 the decimals
// of a "0.00"-style pattern; the rest a pattern of any text.
// - NumberText writes a number that ToDouble reads back under the same
//   settings to the same value in 15 significant digits, and writing that
//   again gives the same text;
// - FormatPattern writes the number rounded to the pattern's decimals, with
//   a digit before the regional decimal separator, the decimals after it and
//   no sign on a zero; any pattern at all gives a number ToDouble reads.
#include "fuzzinput.h"
#include "values.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

void CheckNumberText(double value)
{
    const QString text = NumberText(value);
    Require(IsNumericText(text), "NumberText writes a number", text);
    const double read = ToDouble(text);
    Require(std::fabs(read - value) <= 5.5e-15 * std::fabs(value), "NumberText keeps 15 significant digits", text);
    Require(NumberText(read) == text, "NumberText of what was read gives the same text", text);
}

void CheckFormatPattern(double value, int decimals)
{
    const QString pattern = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
    const QString text = FormatPattern(value, pattern);
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    const QString shape = decimals == 0 ? QStringLiteral("-?[0-9]+")
                                        : QStringLiteral("-?[0-9]+%1[0-9]{%2}").arg(separator).arg(decimals);
    Require(QRegularExpression(QRegularExpression::anchoredPattern(shape)).match(text).hasMatch(),
            "FormatPattern writes a digit, the separator and the pattern's decimals", text);
    const double read = ToDouble(text);
    Require(!(read == 0 && text.startsWith(u'-')), "a number that rounds to zero shows no sign", text);
    // Beyond 15 significant digits a double holds no more decimals to round.
    if (std::fabs(value) < 1e15 / std::pow(10, decimals))
        Require(std::fabs(read - value) <= 0.5000001 * std::pow(10, -decimals) + 1e-15 * std::fabs(value),
                "FormatPattern rounds to the pattern's decimals", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input{data, size};
    input.UseSettings();
    double value = 0;
    if (size < 1 + sizeof value)
        return 0;
    std::memcpy(&value, data + 1, sizeof value);
    if (!std::isfinite(value)) // no arithmetic of the run time gives one
        return 0;

    CheckNumberText(value);
    if (size > 9)
        CheckFormatPattern(value, data[9] % 16);
    const QString anyPattern = input.Text(10);
    Require(IsNumericText(FormatPattern(value, anyPattern)), "FormatPattern writes a number", anyPattern);
    return 0;
}
