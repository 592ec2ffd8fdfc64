// SPDX-License-Identifier: MIT
#include "conversions.h"

#include "runtimeerror.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// The shape of a regional number: digits either plain or grouped by threes,
// then decimals and exponent. Compiling a pattern costs a thousand times what
// matching it does, so the shape for each pair of separators is compiled once.
const QRegularExpression& RegionalShape(const QLocale& locale)
{
    static std::map<std::pair<QString, QString>, QRegularExpression> shapes;
    const std::pair separators(locale.decimalPoint(), locale.groupSeparator());
    auto shape = shapes.find(separators);
    if (shape == shapes.end()) {
        const QString group = QRegularExpression::escape(separators.second);
        const QString decimal = QRegularExpression::escape(separators.first);
        const QString pattern =
            QStringLiteral(R"(^[ \t]*([+-]?)([0-9]+|[0-9]{1,3}(?:%1[0-9]{3})+)?(?:%2([0-9]*))?(?:[eE]([+-]?[0-9]+))?[ \t]*$)")
                .arg(group, decimal);
        shape = shapes.emplace(separators, QRegularExpression(pattern)).first;
    }
    return shape->second;
}

// Reads a regional number into a double; nullopt when the text is not one.
// A text of the right shape whose value is beyond the double range gives an
// infinity, which the callers refuse.
std::optional<double> ParseRegional(const QString& text)
{
    const QLocale locale;
    const QRegularExpressionMatch match = RegionalShape(locale).match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;

    QString plain = match.captured(1) + match.captured(2).remove(locale.groupSeparator());
    if (plain.isEmpty() || plain == u'+' || plain == u'-')
        plain += u'0';
    plain += u'.' + match.captured(3) + u'0';
    if (match.hasCaptured(4))
        plain += u'e' + match.captured(4);
    // The text is now plain and well formed, read in the C locale. Only its
    // size can still fail: beyond the double range it gives an infinity, too
    // close to zero it gives zero, as a number that small is.
    return plain.toDouble();
}

double RegionalOrError(const QString& text)
{
    const std::optional<double> value = ParseRegional(text);
    if (!value)
        throw RunTimeError(ErrorKind::TypeMismatch, QuotedText(text) + QStringLiteral(" no es un número"));
    if (!std::isfinite(*value))
        RaiseBeyondDoubles(QuotedText(text));
    return *value;
}

QString WithRegionalDecimal(QString plain)
{
    return plain.replace(u'.', QLocale().decimalPoint());
}

} // namespace

double LeadingValue(const QString& text)
{
    QString compact = text;
    compact.remove(u' ').remove(u'\t'); // blanks are skipped wherever they stand
    static const QRegularExpression leading(QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch match = leading.match(compact);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).toDouble();
    if (!std::isfinite(value))
        RaiseBeyondDoubles(QuotedText(match.captured(0)));
    return value;
}

bool IsNumericText(const QString& text)
{
    const std::optional<double> value = ParseRegional(text);
    return value && std::isfinite(*value);
}

double ToDouble(const QString& text) { return RegionalOrError(text); }
Int16 ToInteger(const QString& text) { return Int16(RegionalOrError(text)); }
Int16 ToInteger(double value) { return Int16(value); }
Int32 ToLong(const QString& text) { return Int32(RegionalOrError(text)); }
Int32 ToLong(double value) { return Int32(value); }

QString QuotedText(const QString& text)
{
    QString written = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r': written += QStringLiteral("\\r"); break;
        case u'\n': written += QStringLiteral("\\n"); break;
        case u'\t': written += QStringLiteral("\\t"); break;
        case u'"': written += QStringLiteral("\\\""); break;
        case u'\\': written += QStringLiteral("\\\\"); break;
        default: written += c;
        }
    }
    return written + u'"';
}

QString NumberText(double value)
{
    // Rounded to 15 digits, the largest doubles would leave the double range
    // and not read back: they are written as the largest 15-digit number.
    constexpr double kLargestWritten = 1.79769313486231e308;
    if (value == 0)
        value = 0; // no "-0"
    else if (std::fabs(value) > kLargestWritten)
        value = std::copysign(kLargestWritten, value);
    return WithRegionalDecimal(QString::number(value, 'g', 15));
}

QString NumberText(Int16 value) { return QString::number(value.value()); }
QString NumberText(Int32 value) { return QString::number(value.value()); }

QString FormatPattern(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    QString text = QString::number(value, 'f', decimals);
    static const QRegularExpression negativeZero(QStringLiteral(R"(^-[0.]+$)"));
    if (negativeZero.match(text).hasMatch())
        text.remove(0, 1); // a value that rounds to zero shows no sign
    return WithRegionalDecimal(text);
}
