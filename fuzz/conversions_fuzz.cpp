// SPDX-License-Identifier: MIT
// Any text through the regional conversions and LeadingValue, under Spanish
// or English settings. They either give a value or raise the run-time error
// their rules name, and they agree with one another:
// - IsNumericText is true exactly when ToDouble succeeds;
// - ToInteger and ToLong give the value ToDouble gives, rounded half to even,
//   when it fits their type, and otherwise the overflow error; a text that
//   ToDouble refuses they refuse with the same error;
// - LeadingValue gives a finite number or the overflow error, and reads a
//   number with a period and no grouping as ToDouble reads it.
#include "fuzzinput.h"
#include "values.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// What a conversion gave: its value, or the kind of run-time error it raised.
// Any other exception leaves the target, and libFuzzer reports it.
template <typename T>
struct Outcome {
    std::optional<T> value;
    ErrorKind error{};
};

template <typename T>
Outcome<T> Convert(const std::function<T()>& conversion)
{
    try {
        return {conversion()};
    } catch (const RunTimeError& error) {
        return {std::nullopt, error.kind()};
    }
}

// Rounding half to even, worked out without the library's rounding.
double HalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction != 0.5)
        return fraction < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

template <typename Whole>
void CheckWhole(const QString& text, const Outcome<double>& asDouble, Whole (*convert)(const QString&))
{
    const Outcome<Whole> whole = Convert<Whole>([&] { return convert(text); });
    if (!asDouble.value) {
        Require(!whole.value && whole.error == asDouble.error, "a whole number refuses what ToDouble refuses", text);
        return;
    }
    const double rounded = HalfToEven(*asDouble.value);
    const bool fits = rounded >= Whole::Min && rounded <= Whole::Max;
    if (fits)
        Require(whole.value && whole.value->value() == rounded, "a whole number is rounded half to even", text);
    else
        Require(!whole.value && whole.error == ErrorKind::Overflow, "a whole number out of range overflows", text);
}

void CheckLeadingValue(const QString& text, const Outcome<double>& asDouble)
{
    const Outcome<double> leading = Convert<double>([&] { return LeadingValue(text); });
    Require(leading.value ? std::isfinite(*leading.value) : leading.error == ErrorKind::Overflow,
            "LeadingValue gives a finite number or overflows", text);
    const bool periodAndNoGrouping = QLocale().decimalPoint() == u'.' && !text.contains(QLocale().groupSeparator());
    if (periodAndNoGrouping && asDouble.value)
        Require(leading.value == asDouble.value, "LeadingValue reads a plain number as ToDouble does", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input{data, size};
    input.UseSettings();
    const QString text = input.Text();

    const Outcome<double> asDouble = Convert<double>([&] { return ToDouble(text); });
    Require(IsNumericText(text) == asDouble.value.has_value(), "IsNumericText is true exactly when ToDouble succeeds",
            text);
    if (asDouble.value)
        Require(std::isfinite(*asDouble.value), "ToDouble gives a finite number", text);
    else
        Require(asDouble.error == ErrorKind::TypeMismatch || asDouble.error == ErrorKind::Overflow,
                "ToDouble raises the mismatch or the overflow error", text);

    CheckWhole<Int16>(text, asDouble, &ToInteger);
    CheckWhole<Int32>(text, asDouble, &ToLong);
    CheckLeadingValue(text, asDouble);
    return 0;
}
