// SPDX-License-Identifier: MIT
// The value rules the programs rely on: regional conversions under Spanish
// and English settings, rounding and checked whole numbers, arithmetic on
// doubles, number texts, text functions, the generator, today's date and
// arrays. Every run-time error is checked by its kind, and each place that
// raises one by the cause it explains with its values.
#include "values.h"

#include "freshprocess.h"
#include "raised.h"
#include "regionalsettings.h"

#include <QtTest>

#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// In a fresh process: the generator's first draw, after a reseed when asked.
const FreshProcessTask firstDraw("firstDraw", [](const QString& reseed) {
    // Only the argument "reseeded" reseeds. Any other argument leaves the generator as the process
    // started it, so the returned draw shows the start-up sequence.
    if (reseed == "reseeded")
        ReseedRandom();
    // Seventeen significant digits in 'g' form are enough to tell any two doubles apart, so
    // comparing these texts in the parent process compares the draws exactly.
    return QString::number(RandomUnit(), 'g', 17);
});

// A calculation whose result fits a double exactly (whole numbers included).
using Computation = std::function<double()>;

// Runs the row's computation: it raises the row's error, or gives its result.
void CheckComputation()
{
    // QFETCH reads the current row's columns by name and type. Each data function that uses
    // CheckComputation must add computation, result and error exactly as declared here.
    QFETCH(Computation, computation);
    QFETCH(double, result);
    QFETCH(Raised, error);

    // The lambda below assigns computed only if the computation returns. When it raises, computed
    // keeps this zero, but it is never compared.
    double computed = 0;
    // Comparing ErrorOf's result with the row's error checks both sides: an expected error must
    // come, and a row with NoError must raise nothing.
    QCOMPARE(ErrorOf([&] { computed = computation(); }), error);
    // Rows that expect an error list 0.0 as their result. That value is never checked, because
    // those computations never produce one.
    if (!error)
        QCOMPARE(computed, result);
}

// Something a program does that may raise a run-time error.
using Action = std::function<void()>;

// The error an action raised; empty when it raised none.
std::optional<RunTimeError> RaisedBy(const Action& action)
{
    // Only RunTimeError is caught here. Any other exception propagates out of RaisedBy to the test
    // framework.
    try {
        action();
    } catch (const RunTimeError& error) {
        // The caught error is returned by value, so the caller can still read its kind, cause and
        // message after the handler ends.
        return error;
    }
    return std::nullopt;
}

// The types of mixed operations: 16 and 32 bits widen to 32, a double makes a double.
static_assert(std::same_as<decltype(Int16() + Int32()), Int32>);
// Either operand order gives Int32. The result width depends only on the wider operand, not on
// which side it is on.
static_assert(std::same_as<decltype(Int32() * Int16()), Int32>);
// IntDiv widens its operands the same way the arithmetic operators do.
static_assert(std::same_as<decltype(IntDiv(Int16(), Int32())), Int32>);
// A double operand makes the whole expression a double. No whole-number range check applies then;
// the double range is checked instead.
static_assert(std::same_as<decltype(Int16() + 0.5), double>);
// The / operator on two Int16 values gives a double, for example 7 / 2 gives 3.5. IntDiv is the
// truncating whole-number division.
static_assert(std::same_as<decltype(Int16() / Int16()), double>);

} // namespace

// QtTest runs each private slot as a test function. A slot with a matching _data slot runs once
// for each row added there.
class ValuesTest : public QObject {
    Q_OBJECT

public:
    // initMain runs before the test object or any test function exists. This is where a process
    // started by RunInFreshProcess runs its requested task, such as firstDraw.
    static void initMain() { RunFreshProcessTaskIfAsked(); }

private slots:
    // cleanup runs after every test function. It clears any fixed date, so a date fixed by one
    // test never reaches the next.
    void cleanup();

    void leadingValue_data();
    void leadingValue();
    void strictConversionsAcceptWhatIsNumericTextAccepts_data();
    void strictConversionsAcceptWhatIsNumericTextAccepts();
    void roundingHalfToEvenAtTheTypeEdges_data();
    void roundingHalfToEvenAtTheTypeEdges();

    void wholeNumberArithmetic_data();
    void wholeNumberArithmetic();
    void countedLoopOverflowsOnItsLastStep();
    void doubleArithmetic_data();
    void doubleArithmetic();

    void numberText_data();
    void numberText();
    void wholeNumberTextHasNoGrouping();
    void formatPattern_data();
    void formatPattern();

    void lengthCountsCharacters();
    void substring_data();
    void substring();
    void charCodeIsWindows1252_data();
    void charCodeIsWindows1252();
    void caseMappingKeepsTheLength_data();
    void caseMappingKeepsTheLength();

    void randomUnitStaysInItsRangeAndSpreads();
    void reseedingChangesTheSequence();
    void todayCanBeFixed();
    void arraysAreZeroFilledWithinTheirBounds();

    void errorsExplainTheirCauseWithTheirValues_data();
    void errorsExplainTheirCauseWithTheirValues();
    void errorKindLiesRightAfterTheVtablePointer();
};

// An invalid QDate removes the fixed date. After that, Today() follows QDate::currentDate() again,
// as todayCanBeFixed checks.
void ValuesTest::cleanup() { SetTodayForTesting(QDate()); }

// LeadingValue reads the longest number at the start of the text. When no number is there, it
// gives 0 instead of raising a type mismatch.
void ValuesTest::leadingValue_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << kSpanish << "" << 0.0;
    QTest::newRow("letters") << kSpanish << "abc" << 0.0;
    QTest::newRow("blanks only") << kSpanish << "  " << 0.0;
    QTest::newRow("two signs") << kSpanish << "--5" << 0.0;
    QTest::newRow("digits then letters") << kSpanish << "12abc" << 12.0;
    QTest::newRow("blanks among the digits") << kSpanish << "1 2 3" << 123.0;
    QTest::newRow("blanks, sign, decimals, exponent") << kSpanish << " -3.5e2x" << -350.0;
    // A blank between the sign and the digits is skipped as well, so "- 4" reads as -4.
    QTest::newRow("blank after the sign") << kSpanish << "- 4" << -4.0;
    QTest::newRow("tab before") << kSpanish << "\t8" << 8.0;
    QTest::newRow("plus sign") << kSpanish << "+7" << 7.0;
    QTest::newRow("no integer part") << kSpanish << ".5" << 0.5;
    // Reading stops at the first character that cannot continue the number. For "3.7.2" that is
    // the second period, giving 3.7.
    QTest::newRow("stops at a second period") << kSpanish << "3.7.2" << 3.7;
    // An exponent marker with no digits after it is dropped, and the digits before it stand: "4e"
    // gives 4.
    QTest::newRow("exponent without digits") << kSpanish << "4e" << 4.0;
    QTest::newRow("capital exponent") << kSpanish << "2E3" << 2000.0;
    // The period is LeadingValue's only decimal separator, whatever the settings. Spanish "2,5"
    // stops at the comma and gives 2, and English "1,500" gives 1, since the comma is not read as
    // a group separator either.
    QTest::newRow("regional comma is not read") << kSpanish << "2,5" << 2.0;
    QTest::newRow("period under English settings") << kEnglish << "2.5" << 2.5;
    QTest::newRow("comma under English settings") << kEnglish << "1,500" << 1.0;
}

void ValuesTest::leadingValue()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);

    // settings must stay alive across the conversion, because the row's locale is applied through
    // it. A temporary would end before LeadingValue runs.
    const RegionalSettings settings(locale);
    QCOMPARE(LeadingValue(text), value);
}

void ValuesTest::strictConversionsAcceptWhatIsNumericTextAccepts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Raised>("error"); // what ToDouble raises
    QTest::addColumn<double>("value");

    // This is the kind raised for text that is not a number. The value column is 0 in those rows
    // and is never read.
    const Raised notANumber = ErrorKind::TypeMismatch;

    QTest::newRow("es decimal comma") << kSpanish << "1,5" << NoError << 1.5;
    QTest::newRow("es blanks around") << kSpanish << "  12 " << NoError << 12.0;
    QTest::newRow("es tabs around") << kSpanish << "\t7\t" << NoError << 7.0;
    QTest::newRow("es plus sign") << kSpanish << "+4" << NoError << 4.0;
    QTest::newRow("es minus sign and decimals") << kSpanish << "-0,25" << NoError << -0.25;
    QTest::newRow("es no integer part") << kSpanish << ",5" << NoError << 0.5;
    QTest::newRow("es nothing after the comma") << kSpanish << "5," << NoError << 5.0;
    // Under Spanish settings the period groups thousands, so "1.500" is 1500. "12.34" and "1.2345"
    // fail because a group must have exactly three digits.
    QTest::newRow("es period before three digits is a group") << kSpanish << "1.500" << NoError << 1500.0;
    QTest::newRow("es groups and decimals") << kSpanish << "1.234.567,89" << NoError << 1234567.89;
    QTest::newRow("es exponent") << kSpanish << "1,5e3" << NoError << 1500.0;
    QTest::newRow("es signed capital exponent") << kSpanish << "2E-2" << NoError << 0.02;
    // A value too small for a double becomes 0 without error, while "1e400" raises Overflow.
    QTest::newRow("es too small for a double is zero") << kSpanish << "1e-400" << NoError << 0.0;
    QTest::newRow("es half rounds to even") << kSpanish << "2,5" << NoError << 2.5;
    // 32767.5 is a valid double, but ToInteger of it raises Overflow because it rounds to 32768.
    // The test derives that expectation from the value, not from this row.
    QTest::newRow("es beyond 16 bits") << kSpanish << "32767,5" << NoError << 32767.5;
    QTest::newRow("es beyond 32 bits") << kSpanish << "2.147.483.648" << NoError << 2147483648.0;
    // The text is well formed but out of the double range, so the kind is Overflow, not
    // TypeMismatch.
    QTest::newRow("es beyond the double range") << kSpanish << "1e400" << Raised(ErrorKind::Overflow) << 0.0;

    QTest::newRow("es empty") << kSpanish << "" << notANumber << 0.0;
    QTest::newRow("es blanks only") << kSpanish << "   " << notANumber << 0.0;
    QTest::newRow("es letters") << kSpanish << "abc" << notANumber << 0.0;
    QTest::newRow("es number then letters") << kSpanish << "12abc" << notANumber << 0.0;
    // Under Spanish settings the comma is the decimal separator, so a second comma makes the text
    // invalid.
    QTest::newRow("es commas as groups") << kSpanish << "1,2,3" << notANumber << 0.0;
    QTest::newRow("es period is not the decimal separator") << kSpanish << "1.5" << notANumber << 0.0;
    QTest::newRow("es group of two") << kSpanish << "12.34" << notANumber << 0.0;
    QTest::newRow("es group of four") << kSpanish << "1.2345" << notANumber << 0.0;
    QTest::newRow("es blank inside") << kSpanish << "1 000" << notANumber << 0.0;
    QTest::newRow("es sign alone") << kSpanish << "-" << notANumber << 0.0;
    QTest::newRow("es separator alone") << kSpanish << "," << notANumber << 0.0;
    QTest::newRow("es exponent without digits") << kSpanish << "1e" << notANumber << 0.0;
    QTest::newRow("es exponent alone") << kSpanish << "e5" << notANumber << 0.0;
    QTest::newRow("es two signs") << kSpanish << "--1" << notANumber << 0.0;
    QTest::newRow("es sign after") << kSpanish << "1-" << notANumber << 0.0;

    // Under English settings the two separators swap roles: the period marks decimals and the
    // comma groups thousands.
    QTest::newRow("en decimal period") << kEnglish << "1.5" << NoError << 1.5;
    QTest::newRow("en comma before three digits is a group") << kEnglish << "1,500" << NoError << 1500.0;
    QTest::newRow("en groups and decimals") << kEnglish << "1,234,567.89" << NoError << 1234567.89;
    QTest::newRow("en exponent") << kEnglish << "-1.5E3" << NoError << -1500.0;
    QTest::newRow("en comma is not the decimal separator") << kEnglish << "1,5" << notANumber << 0.0;
    QTest::newRow("en commas as groups") << kEnglish << "1,2,3" << notANumber << 0.0;
    QTest::newRow("en Spanish groups") << kEnglish << "1.234,5" << notANumber << 0.0;
    QTest::newRow("en blanks only") << kEnglish << " " << notANumber << 0.0;
}

void ValuesTest::strictConversionsAcceptWhatIsNumericTextAccepts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(Raised, error);
    QFETCH(double, value);

    const RegionalSettings settings(locale);
    QCOMPARE(IsNumericText(text), !error);
    QCOMPARE(ErrorOf([&] { ToDouble(text); }), error);
    if (!error)
        QCOMPARE(ToDouble(text), value);

    // ToInteger and ToLong read the text as ToDouble does, then round the value.
    const auto readsLikeToDouble = [&](auto convert) {
        // For bad text, the expected error is the text's own. Otherwise it is whatever converting
        // the already-read double raises. For example, "32767,5" reads as 32767.5,
        // ToInteger(32767.5) overflows, so ToInteger("32767,5") must overflow too.
        const Raised expected = error ? error : ErrorOf([&] { convert(value); });
        QCOMPARE(ErrorOf([&] { convert(text); }), expected);
        // The two values are compared through value() only when neither conversion raised.
        if (!expected)
            QCOMPARE(convert(text).value(), convert(value).value());
    };
    // A generic lambda lets the same check run for ToInteger and ToLong. Each one is called once
    // with the text and once with the double.
    readsLikeToDouble([](auto from) { return ToInteger(from); });
    readsLikeToDouble([](auto from) { return ToLong(from); });
}

void ValuesTest::roundingHalfToEvenAtTheTypeEdges_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::addColumn<Raised>("error");

    const Raised overflow = ErrorKind::Overflow;

    // Halves round to the nearest even whole number, and the sign does not change this: 2.5 gives
    // 2, 3.5 gives 4, -2.5 gives -2, -3.5 gives -4.
    QTest::newRow("16: 2.5 to 2") << 16 << 2.5 << qint64(2) << NoError;
    QTest::newRow("16: 3.5 to 4") << 16 << 3.5 << qint64(4) << NoError;
    QTest::newRow("16: -2.5 to -2") << 16 << -2.5 << qint64(-2) << NoError;
    QTest::newRow("16: -3.5 to -4") << 16 << -3.5 << qint64(-4) << NoError;
    QTest::newRow("16: 0.5 to 0") << 16 << 0.5 << qint64(0) << NoError;
    QTest::newRow("16: 2.6 to 3") << 16 << 2.6 << qint64(3) << NoError;
    QTest::newRow("16: 32767.4") << 16 << 32767.4 << qint64(32767) << NoError;
    // 32767.5 rounds to the even 32768, one past the 16-bit top, so it overflows. -32768.5 rounds
    // to the even -32768 and still fits.
    QTest::newRow("16: 32767.5") << 16 << 32767.5 << qint64(0) << overflow;
    QTest::newRow("16: -32768.5") << 16 << -32768.5 << qint64(-32768) << NoError;
    // -32768.6 is not a half, so it rounds to -32769, below the 16-bit bottom.
    QTest::newRow("16: -32768.6") << 16 << -32768.6 << qint64(0) << overflow;
    QTest::newRow("32: 2.5 to 2") << 32 << 2.5 << qint64(2) << NoError;
    QTest::newRow("32: 2147483647.4") << 32 << 2147483647.4 << qint64(2147483647) << NoError;
    // The 32-bit edges work the same way: 2147483647.5 rounds to the even 2147483648, past the
    // top.
    QTest::newRow("32: 2147483647.5") << 32 << 2147483647.5 << qint64(0) << overflow;
    QTest::newRow("32: -2147483648.5") << 32 << -2147483648.5 << qint64(-2147483648) << NoError;
    QTest::newRow("32: -2147483648.6") << 32 << -2147483648.6 << qint64(0) << overflow;
}

void ValuesTest::roundingHalfToEvenAtTheTypeEdges()
{
    QFETCH(int, bits);
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QFETCH(Raised, error);

    qint64 result = 0;
    // ToInteger gives the 16-bit type and ToLong the 32-bit type. value() of either widens into
    // qint64, so one column covers both widths.
    QCOMPARE(ErrorOf([&] { result = bits == 16 ? ToInteger(value).value() : ToLong(value).value(); }), error);
    if (!error)
        QCOMPARE(result, rounded);
}

// Operations on Int16 and Int32 are checked against the type's range. They raise Overflow instead
// of wrapping around, and the results are kept as doubles so both widths fit one column.
void ValuesTest::wholeNumberArithmetic_data()
{
    QTest::addColumn<Computation>("computation");
    QTest::addColumn<double>("result");
    QTest::addColumn<Raised>("error");

    const Raised overflow = ErrorKind::Overflow;
    const Raised byZero = ErrorKind::DivisionByZero;

    QTest::newRow("16-bit sum up to 32767") << Computation([] { return double(Int16(32766) + Int16(1)); })
                                            << 32767.0 << NoError;
    QTest::newRow("16-bit sum past 32767") << Computation([] { return double(Int16(32767) + Int16(1)); }) << 0.0
                                           << overflow;
    QTest::newRow("16-bit difference past -32768")
        << Computation([] { return double(Int16(-32768) - Int16(1)); }) << 0.0 << overflow;
    QTest::newRow("16-bit product past 32767") << Computation([] { return double(Int16(200) * Int16(200)); })
                                               << 0.0 << overflow;
    // The ranges are asymmetric, so negating -32768 would give 32768, one past the top.
    QTest::newRow("16-bit negation of -32768") << Computation([] { return double(-Int16(-32768)); }) << 0.0
                                               << overflow;
    QTest::newRow("++ past 32767") << Computation([] {
        Int16 i = 32767;
        return double(++i);
    }) << 0.0 << overflow;
    // The postfix form is checked as well, even though its result is not used.
    QTest::newRow("postfix ++ past 32767") << Computation([] {
        Int16 i = 32767;
        i++;
        return double(i);
    }) << 0.0 << overflow;
    QTest::newRow("-- past -32768") << Computation([] {
        Int16 i = -32768;
        return double(--i);
    }) << 0.0 << overflow;
    // Compound assignment is checked too: 32000 + 1000 = 33000 does not fit 16 bits.
    QTest::newRow("+= past 32767") << Computation([] {
        Int16 i = 32000;
        return double(i += 1000);
    }) << 0.0 << overflow;
    QTest::newRow("32-bit sum past the top") << Computation([] { return double(Int32(Int32::Max) + Int32(1)); })
                                             << 0.0 << overflow;
    QTest::newRow("32-bit difference past the bottom")
        << Computation([] { return double(Int32(Int32::Min) - Int32(1)); }) << 0.0 << overflow;
    // 65536 × 32768 = 2147483648, exactly one past the 32-bit top.
    QTest::newRow("32-bit product past the top") << Computation([] { return double(Int32(65536) * Int32(32768)); })
                                                 << 0.0 << overflow;
    QTest::newRow("32-bit negation of the bottom") << Computation([] { return double(-Int32(Int32::Min)); })
                                                   << 0.0 << overflow;

    // IntDiv truncates toward zero: 7 by 2 gives 3, and -7 by 2 gives -3, not -4.
    QTest::newRow("IntDiv truncates") << Computation([] { return double(IntDiv(Int16(7), 2)); }) << 3.0 << NoError;
    QTest::newRow("IntDiv truncates toward zero") << Computation([] { return double(IntDiv(Int16(-7), 2)); })
                                                  << -3.0 << NoError;
    QTest::newRow("IntDiv by a negative") << Computation([] { return double(IntDiv(Int32(7), -2)); }) << -3.0
                                          << NoError;
    // Mod takes the sign of the dividend, which matches truncating IntDiv: -7 = -3 × 2 + (-1), and
    // 7 = -3 × (-2) + 1.
    QTest::newRow("Mod of a negative is negative") << Computation([] { return double(Mod(Int16(-7), 2)); })
                                                   << -1.0 << NoError;
    QTest::newRow("Mod by a negative is positive") << Computation([] { return double(Mod(Int32(7), -2)); })
                                                   << 1.0 << NoError;
    QTest::newRow("IntDiv by zero") << Computation([] { return double(IntDiv(Int16(7), 0)); }) << 0.0 << byZero;
    QTest::newRow("Mod by zero") << Computation([] { return double(Mod(Int32(7), 0)); }) << 0.0 << byZero;
    // Although / gives a double, a zero whole-number divisor raises DivisionByZero instead of
    // giving an infinity.
    QTest::newRow("/ by zero") << Computation([] { return Int16(7) / Int16(0); }) << 0.0 << byZero;
    QTest::newRow("/ gives a double") << Computation([] { return Int16(7) / Int16(2); }) << 3.5 << NoError;
    // -32768 divided by -1 would be 32768, past the top. Mod by -1 gives 0 and raises nothing.
    QTest::newRow("-32768 IntDiv -1") << Computation([] { return double(IntDiv(Int16(-32768), -1)); }) << 0.0
                                      << overflow;
    QTest::newRow("32-bit bottom IntDiv -1") << Computation([] { return double(IntDiv(Int32(Int32::Min), -1)); })
                                             << 0.0 << overflow;
    QTest::newRow("-32768 Mod -1") << Computation([] { return double(Mod(Int16(-32768), -1)); }) << 0.0
                                   << NoError;

    // Storing a double into Int16 rounds half to even, as ToInteger does: 2.5 becomes 2 and 3.5
    // becomes 4.
    QTest::newRow("storing 2.5") << Computation([] {
        Int16 stored = 2.5;
        return double(stored);
    }) << 2.0 << NoError;
    QTest::newRow("storing 3.5") << Computation([] {
        Int16 stored = 3.5;
        return double(stored);
    }) << 4.0 << NoError;
    QTest::newRow("storing 32767.5") << Computation([] {
        Int16 stored = 32767.5;
        return double(stored);
    }) << 0.0 << overflow;
    // The sum 3.5 is computed as a double and then rounded on storing, giving the even 4.
    QTest::newRow("+= a double rounds the sum") << Computation([] {
        Int16 sum = 3;
        sum += 0.5;
        return double(sum);
    }) << 4.0 << NoError;

    // Mixed widths compute in 32 bits, so 30000 + 30000 = 60000 fits although it is past the
    // 16-bit top.
    QTest::newRow("mixed sum widens") << Computation([] { return double(Int16(30000) + Int32(30000)); })
                                      << 60000.0 << NoError;
    QTest::newRow("mixed product widens") << Computation([] { return double(Int16(300) * Int32(300)); })
                                          << 90000.0 << NoError;
    // 5 IntDiv 100000 truncates to 0.
    QTest::newRow("mixed IntDiv widens") << Computation([] { return double(IntDiv(Int16(5), Int32(100000))); })
                                         << 0.0 << NoError;
    QTest::newRow("mixed Mod widens") << Computation([] { return double(Mod(Int16(-7), Int32(100000))); })
                                      << -7.0 << NoError;
    QTest::newRow("mixed quotient") << Computation([] { return Int16(1) / Int32(4); }) << 0.25 << NoError;
    QTest::newRow("mixed comparison") << Computation([] { return double(Int16(5) < Int32(100000)); }) << 1.0
                                      << NoError;
    // The comparison raises nothing and gives true. So 40000 is not stored into 16 bits first,
    // which would overflow as the 40000 row further down shows.
    QTest::newRow("comparison with a wider literal") << Computation([] { return double(Int16(5) < 40000); })
                                                     << 1.0 << NoError;
    // 32767 + 0.5 is a double, so no whole-number overflow arises.
    QTest::newRow("whole number plus double is a double") << Computation([] { return Int16(32767) + 0.5; })
                                                          << 32767.5 << NoError;
}

void ValuesTest::wholeNumberArithmetic() { CheckComputation(); }

void ValuesTest::countedLoopOverflowsOnItsLastStep()
{
    int passes = 0;
    const Raised error = ErrorOf([&] {
        // i <= 32767 holds for every Int16, so this loop cannot end by its condition. It ends only
        // when ++i overflows after the pass with i = 32767.
        for (Int16 i = 32760; i <= 32767; ++i)
            ++passes;
    });
    QCOMPARE(error, Raised(ErrorKind::Overflow));
    QCOMPARE(passes, 8); // every pass ran; the step after the last one overflowed
}

// Double operations check their results. They raise an error instead of giving an infinity or a
// NaN.
void ValuesTest::doubleArithmetic_data()
{
    QTest::addColumn<Computation>("computation");
    QTest::addColumn<double>("result");
    QTest::addColumn<Raised>("error");

    const Raised overflow = ErrorKind::Overflow;
    const Raised byZero = ErrorKind::DivisionByZero;
    const Raised invalid = ErrorKind::InvalidArgument;

    QTest::newRow("CheckFinite keeps a finite value") << Computation([] { return CheckFinite(1e308); }) << 1e308
                                                      << NoError;
    // The product 1e308 * 10 is computed in plain double and becomes infinity. CheckFinite then
    // turns that into Overflow.
    QTest::newRow("CheckFinite beyond the range") << Computation([] { return CheckFinite(1e308 * 10); }) << 0.0
                                                  << overflow;
    QTest::newRow("Divide") << Computation([] { return Divide(1, 4); }) << 0.25 << NoError;
    QTest::newRow("Divide by zero") << Computation([] { return Divide(1, 0); }) << 0.0 << byZero;
    // 0 / 0 also raises DivisionByZero, not InvalidArgument.
    QTest::newRow("Divide zero by zero") << Computation([] { return Divide(0, 0); }) << 0.0 << byZero;
    QTest::newRow("Divide beyond the range") << Computation([] { return Divide(1e308, 1e-10); }) << 0.0
                                             << overflow;
    QTest::newRow("Power") << Computation([] { return Power(2, 10); }) << 1024.0 << NoError;
    QTest::newRow("Power beyond the range") << Computation([] { return Power(10, 400); }) << 0.0 << overflow;
    // A zero base with a negative exponent counts as a division by zero, while a negative base
    // with a fractional exponent is an invalid argument.
    QTest::newRow("Power of zero to a negative") << Computation([] { return Power(0, -1); }) << 0.0 << byZero;
    QTest::newRow("Power of a negative to a fraction") << Computation([] { return Power(-8, 0.5); }) << 0.0
                                                       << invalid;
    QTest::newRow("SquareRoot") << Computation([] { return SquareRoot(2.25); }) << 1.5 << NoError;
    QTest::newRow("SquareRoot of a negative") << Computation([] { return SquareRoot(-1); }) << 0.0 << invalid;
    QTest::newRow("IntPart of a positive") << Computation([] { return IntPart(2.5); }) << 2.0 << NoError;
    // IntPart rounds toward negative infinity, so -2.5 gives -3. IntDiv, by contrast, truncates
    // toward zero.
    QTest::newRow("IntPart is the floor") << Computation([] { return IntPart(-2.5); }) << -3.0 << NoError;
    QTest::newRow("IntPart of a whole number") << Computation([] { return IntPart(-3); }) << -3.0 << NoError;
    QTest::newRow("ToDouble beyond the range") << Computation([] { return ToDouble("1e400"); }) << 0.0 << overflow;
    // LeadingValue gives 0 for text with no leading number, but still raises Overflow when the
    // number it reads is too large.
    QTest::newRow("LeadingValue beyond the range") << Computation([] { return LeadingValue("1e400"); }) << 0.0
                                                   << overflow;
    QTest::newRow("whole number times double beyond the range")
        << Computation([] { return Int16(2) * 1e308; }) << 0.0 << overflow;
}

void ValuesTest::doubleArithmetic() { CheckComputation(); }

// NumberText writes at most 15 significant digits, uses the regional decimal separator, adds no
// grouping, and writes exponent form for very large values.
void ValuesTest::numberText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("es decimal comma") << kSpanish << 2.5 << "2,5";
    QTest::newRow("en decimal period") << kEnglish << 2.5 << "2.5";
    QTest::newRow("es minus before negatives") << kSpanish << -2.5 << "-2,5";
    QTest::newRow("es no grouping") << kSpanish << 1234567.0 << "1234567";
    QTest::newRow("en no grouping") << kEnglish << 1234567.0 << "1234567";
    QTest::newRow("es no trailing zeros") << kSpanish << 2.50 << "2,5";
    QTest::newRow("es whole number") << kSpanish << 100.0 << "100";
    // As a double, 0.1 + 0.2 lies slightly above 0.3, but rounding to 15 digits writes it as 0,3.
    QTest::newRow("es 15 digits hide 0.1 + 0.2") << kSpanish << 0.1 + 0.2 << "0,3";
    QTest::newRow("es a third to 15 digits") << kSpanish << 1.0 / 3 << "0,333333333333333";
    // 2/3 rounds up in its fifteenth digit, giving 0,666666666666667.
    QTest::newRow("es two thirds rounded") << kSpanish << 2.0 / 3 << "0,666666666666667";
    QTest::newRow("es 15 whole digits") << kSpanish << 123456789012345.0 << "123456789012345";
    // Negative zero is written without a minus sign.
    QTest::newRow("es negative zero") << kSpanish << -0.0 << "0";
    QTest::newRow("es very large") << kSpanish << 1e20 << "1e+20";
    QTest::newRow("es very large with decimals") << kSpanish << -1.5e20 << "-1,5e+20";
    QTest::newRow("en very large with decimals") << kEnglish << 1.5e20 << "1.5e+20";
    // The 15-digit text 1,79769313486231e+308 is just below the true largest double, so it reads
    // back without Overflow.
    QTest::newRow("es largest double reads back") << kSpanish << std::numeric_limits<double>::max()
                                                  << "1,79769313486231e+308";
    QTest::newRow("en most negative double reads back") << kEnglish << std::numeric_limits<double>::lowest()
                                                        << "-1.79769313486231e+308";
}

void ValuesTest::numberText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    const RegionalSettings settings(locale);
    QCOMPARE(NumberText(value), text);
    // Every text NumberText writes must be accepted by IsNumericText under the same settings.
    QVERIFY2(IsNumericText(text), "every number text reads back");
}

// Whole-number texts carry no group separators under either locale.
void ValuesTest::wholeNumberTextHasNoGrouping()
{
    for (const QLocale& locale : {kSpanish, kEnglish}) {
        const RegionalSettings settings(locale);
        QCOMPARE(NumberText(Int16(-32768)), QStringLiteral("-32768"));
        QCOMPARE(NumberText(Int32(1234567)), QStringLiteral("1234567"));
    }
}

// In the pattern "0.00" the period marks the decimal separator, which is written as the regional
// one. The value is rounded to two decimals, and no grouping is added.
void ValuesTest::formatPattern_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("es two decimals") << kSpanish << 3.14159 << "3,14";
    QTest::newRow("en two decimals") << kEnglish << 3.14159 << "3.14";
    // 9.999 rounds up to two decimals and carries into the units, giving 10,00.
    QTest::newRow("es rounds up into the units") << kSpanish << 9.999 << "10,00";
    QTest::newRow("es zero before the separator") << kSpanish << 0.5 << "0,50";
    QTest::newRow("es whole number") << kSpanish << 2.0 << "2,00";
    QTest::newRow("es no grouping") << kSpanish << 1234.5 << "1234,50";
    QTest::newRow("es negative") << kSpanish << -3.14159 << "-3,14";
    QTest::newRow("en negative") << kEnglish << -0.5 << "-0.50";
    // -0.004 rounds to zero and is written without a minus sign.
    QTest::newRow("es negative that rounds to zero") << kSpanish << -0.004 << "0,00";
    QTest::newRow("es zero") << kSpanish << 0.0 << "0,00";
}

void ValuesTest::formatPattern()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    const RegionalSettings settings(locale);
    QCOMPARE(FormatPattern(value, QStringLiteral("0.00")), text);
}

// Length counts characters: "ñandú €" is seven, with ñ, ú and € counting one each.
void ValuesTest::lengthCountsCharacters()
{
    QCOMPARE(Length("").value(), 0);
    QCOMPARE(Length("Hola").value(), 4);
    QCOMPARE(Length("ñandú €").value(), 7);
}

// Substring takes a 1-based start and a count. A part running past the end is cut short or comes
// back empty. Only a start below 1 or a negative count raises.
void ValuesTest::substring_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("part");
    QTest::addColumn<Raised>("error");

    const Raised invalid = ErrorKind::InvalidArgument;

    QTest::newRow("from the first") << "Hola mundo" << 1 << 4 << "Hola" << NoError;
    QTest::newRow("from the middle") << "Hola mundo" << 6 << 5 << "mundo" << NoError;
    // From position 8 of the ten-character "Hola mundo", ten characters would run past the end, so
    // only "ndo" comes back.
    QTest::newRow("shorter past the end") << "Hola mundo" << 8 << 10 << "ndo" << NoError;
    // Starting one past the last character gives an empty part, not an error.
    QTest::newRow("empty just past the end") << "Hola mundo" << 11 << 2 << "" << NoError;
    QTest::newRow("empty far past the end") << "Hola" << 20 << 1 << "" << NoError;
    QTest::newRow("no characters") << "Hola" << 2 << 0 << "" << NoError;
    QTest::newRow("accented letters are one character") << "año" << 2 << 1 << "ñ" << NoError;
    QTest::newRow("start before the first") << "Hola" << 0 << 1 << "" << invalid;
    QTest::newRow("negative count") << "Hola" << 1 << -1 << "" << invalid;
}

void ValuesTest::substring()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, part);
    QFETCH(Raised, error);

    QString result;
    QCOMPARE(ErrorOf([&] { result = Substring(text, start, count); }), error);
    // The part is compared even when an error is expected. result then stays empty, because the
    // assignment never ran.
    QCOMPARE(result, part);
}

// CharCode gives the code of the first character only. A character outside the repertoire gives
// 63, as the Ω row shows, and an empty text raises InvalidArgument.
void ValuesTest::charCodeIsWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<Raised>("error");

    QTest::newRow("A") << "A" << 65 << NoError;
    QTest::newRow("first character only") << "abc" << 97 << NoError;
    QTest::newRow("blank") << " " << 32 << NoError;
    QTest::newRow("euro sign") << "€" << 128 << NoError;
    QTest::newRow("OE ligature") << "Œ" << 140 << NoError;
    QTest::newRow("Y with diaeresis") << "Ÿ" << 159 << NoError;
    QTest::newRow("ordinal indicator") << "º" << 186 << NoError;
    QTest::newRow("capital N with tilde") << "Ñ" << 209 << NoError;
    QTest::newRow("a with acute") << "á" << 225 << NoError;
    QTest::newRow("n with tilde") << "ñ" << 241 << NoError;
    QTest::newRow("u with diaeresis") << "ü" << 252 << NoError;
    QTest::newRow("outside the repertoire") << "Ω" << 63 << NoError;
    QTest::newRow("empty text") << "" << 0 << Raised(ErrorKind::InvalidArgument);
}

void ValuesTest::charCodeIsWindows1252()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(Raised, error);

    int result = 0;
    QCOMPARE(ErrorOf([&] { result = CharCode(text).value(); }), error);
    // When CharCode raises, the assignment never runs and result keeps its 0, which matches the
    // row's code.
    QCOMPARE(result, code);
}

// ToUpper and ToLower map each character to exactly one character. A character whose case form
// would change the length is left as it is.
void ValuesTest::caseMappingKeepsTheLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("plain letters, digits, signs") << "Hola, Mundo 42" << "HOLA, MUNDO 42" << "hola, mundo 42";
    QTest::newRow("accented vowels") << "áéíóúü" << "ÁÉÍÓÚÜ" << "áéíóúü";
    QTest::newRow("n with tilde") << "Ñandú" << "ÑANDÚ" << "ñandú";
    QTest::newRow("c with cedilla") << "Çç" << "ÇÇ" << "çç";
    // These letters have case pairs in the repertoire, so ÿ uppercases to Ÿ.
    QTest::newRow("high letters of the repertoire") << "œšžÿ" << "ŒŠŽŸ" << "œšžÿ";
    // ß stays ß in ToUpper instead of becoming two letters, so the length is kept.
    QTest::newRow("sharp s stays one character") << "Straße" << "STRAßE" << "straße";
    // The micro sign is left unchanged in ToUpper.
    QTest::newRow("micro sign stays") << "µm" << "µM" << "µm";
    QTest::newRow("no case") << "ºª€ 1" << "ºª€ 1" << "ºª€ 1";
}

void ValuesTest::caseMappingKeepsTheLength()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    QCOMPARE(ToUpper(text), upper);
    QCOMPARE(ToLower(text), lower);
    // Lowering the upper form must give the lower form again, so for these rows the mapping loses
    // nothing.
    QCOMPARE(ToLower(upper), lower);
}

void ValuesTest::randomUnitStaysInItsRangeAndSpreads()
{
    // Ten equal slices of [0, 1) each get about a tenth of the draws.
    std::array<int, 10> slices{};
    for (int draw = 0; draw < 10000; ++draw) {
        const double x = RandomUnit();
        QVERIFY(x >= 0 && x < 1);
        // x < 1 is checked first, so x * 10 is below 10 and the index stays within 0 to 9.
        ++slices[std::size_t(x * 10)];
    }
    for (int count : slices)
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
}

// Every start draws the same sequence, and a reseed leaves it: each side is
// drawn first thing in a process of its own.
void ValuesTest::reseedingChangesTheSequence()
{
    // The text is the first draw printed by the child process. An empty result would mean no draw
    // came back.
    const QString unseeded = RunInFreshProcess("firstDraw");
    QVERIFY(!unseeded.isEmpty());
    // A second fresh process gives the same first draw, which shows the unseeded start is fixed.
    QCOMPARE(RunInFreshProcess("firstDraw"), unseeded);
    // After ReseedRandom, the first draw must differ from the fixed start.
    QVERIFY(RunInFreshProcess("firstDraw", "reseeded") != unseeded);
}

void ValuesTest::todayCanBeFixed()
{
    // A valid date fixes what Today() returns, until an invalid QDate clears it.
    SetTodayForTesting(QDate(2024, 2, 29));
    QCOMPARE(Today(), QDate(2024, 2, 29));
    SetTodayForTesting(QDate());
    QCOMPARE(Today(), QDate::currentDate());
}

void ValuesTest::arraysAreZeroFilledWithinTheirBounds()
{
    // The bounds are inclusive: (1, 5) holds five elements, each starting at zero.
    Array<Int16> marks(1, 5);
    QCOMPARE(marks.Low().value(), 1);
    QCOMPARE(marks.High().value(), 5);
    // The index type is Int32, so the loop counter uses the same checked type as the subscript.
    for (Int32 k = 1; k <= 5; ++k)
        QCOMPARE(marks[k].value(), 0);
    marks[5] = 7;
    QCOMPARE(marks[5].value(), 7);

    // Bounds may be negative: (-2, 2) holds five elements.
    Array<double> values(-2, 2);
    for (Int32 k = -2; k <= 2; ++k)
        QCOMPARE(values[k], 0.0);

    const Raised outside = ErrorKind::IndexOutOfRange;
    // An index just outside either bound raises IndexOutOfRange.
    QCOMPARE(ErrorOf([&] { marks[0] = 1; }), outside);
    QCOMPARE(ErrorOf([&] { marks[6] = 1; }), outside);
    QCOMPARE(ErrorOf([&] { values[-3] = 1; }), outside);
    QCOMPARE(ErrorOf([&] { values[3] = 1; }), outside);
}

// Each row gives the Spanish cause an error carries. It shows the operands, the result and the
// range of the type that could not hold it, with numbers written by the regional settings.
void ValuesTest::errorsExplainTheirCauseWithTheirValues_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Action>("action");
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<QString>("cause");

    // These range texts end every overflow cause for their type, so each row appends one instead
    // of repeating it.
    const QString int16 = QStringLiteral("un Int16 (de -32768 a 32767)");
    const QString int32 = QStringLiteral("un Int32 (de -2147483648 a 2147483647)");
    const QString doubles = QStringLiteral("un double (de -1,79769313486231e+308 a 1,79769313486231e+308)");
    // The helper fixes Spanish settings for every row it adds. The English rows at the end call
    // newRow directly.
    const auto row = [](const char* name, const Action& action, ErrorKind kind, const QString& cause) {
        QTest::newRow(name) << kSpanish << action << kind << cause;
    };

    const ErrorKind overflow = ErrorKind::Overflow;
    // 479001600 still fits 32 bits, but 13 times it is 6227020800, past 2147483647. The cause
    // names Int32 because Int32 *= Int16 computes in 32 bits.
    row("*= as in the factorial of 13", [] {
        Int32 f = 479001600;
        const Int16 i = 13;
        f *= i;
    }, overflow, "479001600 × 13 = 6227020800, que no cabe en " + int32);
    row("++ past the top", [] {
        Int16 i = 32767;
        ++i;
    }, overflow, "32767 + 1 = 32768, que no cabe en " + int16);
    // A negative right operand is written in parentheses, as in 32767 - (-1).
    row("a negative right operand in parentheses", [] { Int16(32767) - Int16(-1); }, overflow,
        "32767 - (-1) = 32768, que no cabe en " + int16);
    row("negation of the bottom", [] { -Int16(-32768); }, overflow, "-(-32768) = 32768, que no cabe en " + int16);
    row("IntDiv of the bottom by -1", [] { IntDiv(Int16(-32768), -1); }, overflow,
        "IntDiv(-32768, -1) = 32768, que no cabe en " + int16);
    row("mixed widths widen to 32 bits", [] { Int16(30000) * Int32(100000); }, overflow,
        "30000 × 100000 = 3000000000, que no cabe en " + int32);
    // A narrowing conversion has no operation to show, so the cause gives only the value and the
    // type.
    row("a 32-bit value stored in 16 bits", [] { (void)static_cast<Int16>(Int32(40000)); }, overflow,
        "40000 no cabe en " + int16);
    // For a double stored into a whole number, the cause shows both the double and what it rounded
    // to.
    row("a double that rounds out of range", [] { Int16(32767.5); }, overflow,
        "32767,5 se redondea a 32768, que no cabe en " + int16);
    row("a whole double out of range", [] { ToLong(1e10); }, overflow, "10000000000 no cabe en " + int32);
    row("a text read into 16 bits", [] { ToInteger("40000"); }, overflow, "40000 no cabe en " + int16);
    row("a whole number times a double", [] { Int16(2) * 1e308; }, overflow,
        "2 × 1e+308 = 2e+308, que no cabe en " + doubles);
    row("a double quotient", [] { Divide(1e308, 1e-10); }, overflow,
        "1e+308 / 1e-10 = 1e+318, que no cabe en " + doubles);
    row("a power", [] { Power(10, 400); }, overflow, "10 elevado a 400 = 1e+400, que no cabe en " + doubles);
    // When even the result cannot be written, the cause says only that the number does not fit.
    row("a power beyond every type", [] { Power(10, 1e6); }, overflow,
        "10 elevado a 1000000 da un número que no cabe en " + doubles);
    // CheckFinite receives only the infinite result, so its cause cannot show any operands.
    row("CheckFinite knows only the result", [] { CheckFinite(1e308 * 10); }, overflow,
        "el resultado no cabe en " + doubles);
    row("a text beyond the doubles", [] { ToDouble("1e400"); }, overflow, "\"1e400\" no cabe en " + doubles);
    // Only the number LeadingValue read is quoted, not the blanks or the words around it.
    row("LeadingValue beyond the doubles", [] { LeadingValue(" 1e400 euros"); }, overflow,
        "\"1e400\" no cabe en " + doubles);

    const ErrorKind notANumber = ErrorKind::TypeMismatch;
    row("letters after the digits", [] { ToLong("12a"); }, notANumber, "\"12a\" no es un número");
    row("empty text", [] { ToInteger(""); }, notANumber, "\"\" no es un número");
    // Quotes, carriage return, line feed, tab and backslash appear in the cause as escapes, the
    // way C++ source writes them.
    row("quotes, line breaks, tabs and backslashes as the code writes them",
        [] { ToDouble("dijo \"7\"\r\n\t\\"); }, notANumber, R"("dijo \"7\"\r\n\t\\" no es un número)");

    const ErrorKind byZero = ErrorKind::DivisionByZero;
    row("/ on whole numbers", [] { Int16(7) / Int16(0); }, byZero, "7 / 0: división entre cero");
    row("Divide", [] { Divide(-2.5, 0); }, byZero, "-2,5 / 0: división entre cero");
    row("IntDiv", [] { IntDiv(Int16(7), 0); }, byZero, "IntDiv(7, 0): división entre cero");
    row("Mod", [] { Mod(Int32(-7), 0); }, byZero, "Mod(-7, 0): división entre cero");
    row("zero to a negative power", [] { Power(0, -1); }, byZero, "0 elevado a -1: división entre cero");

    const ErrorKind outside = ErrorKind::IndexOutOfRange;
    // Reading an element outside the bounds raises as well, and the cause names the index and both
    // bounds.
    row("index past the top", [] { Array<Int16>(1, 10)[11]; }, outside,
        "el índice 11 está fuera de los límites del vector (de 1 a 10)");
    row("index below the bottom", [] { Array<double>(-2, 2)[-3]; }, outside,
        "el índice -3 está fuera de los límites del vector (de -2 a 2)");

    const ErrorKind invalid = ErrorKind::InvalidArgument;
    row("square root of a negative", [] { SquareRoot(-2.25); }, invalid, "-2,25 es negativo y no tiene raíz cuadrada");
    row("negative base to a fraction", [] { Power(-8, 0.5); }, invalid,
        "-8 elevado a 0,5: una base negativa solo admite exponentes enteros");
    row("Substring from position 0", [] { Substring("Hola", 0, 1); }, invalid,
        "Substring desde la posición 0: la primera posición es la 1");
    row("Substring of a negative count", [] { Substring("Hola", 1, -1); }, invalid,
        "Substring de -1 caracteres: el número de caracteres no puede ser negativo");
    row("CharCode of an empty text", [] { CharCode(""); }, invalid,
        "CharCode de \"\": el texto está vacío y no tiene ningún carácter");

    // Numbers follow the regional settings, as the Variables table writes them.
    QTest::newRow("en decimal period") << kEnglish << Action([] { Divide(-2.5, 0); }) << byZero
                                       << "-2.5 / 0: división entre cero";
    // Under English settings both ends of the double range are written with a period.
    QTest::newRow("en doubles' range") << kEnglish << Action([] { CheckFinite(-1e308 * 10); }) << overflow
                                       << "el resultado no cabe en un double (de -1.79769313486231e+308 a "
                                          "1.79769313486231e+308)";
}

void ValuesTest::errorsExplainTheirCauseWithTheirValues()
{
    QFETCH(QLocale, locale);
    QFETCH(Action, action);
    QFETCH(ErrorKind, kind);
    QFETCH(QString, cause);

    const RegionalSettings settings(locale);
    const std::optional<RunTimeError> error = RaisedBy(action);
    QVERIFY2(error, "the action raised no error");
    // Both kinds are wrapped in Raised so the comparison uses the same type as the other tests.
    QCOMPARE(Raised(error->kind()), Raised(kind));
    QCOMPARE(error->cause(), cause);
    // The message depends only on the kind, so it must match a RunTimeError built from the kind
    // alone. The details live in cause().
    QCOMPARE(error->message(), RunTimeError(kind).message()); // the message box says what it always said
}

// The step-through view reads the kind of a thrown error with gdb, without
// calling the program's code: an int right after the vtable pointer.
void ValuesTest::errorKindLiesRightAfterTheVtablePointer()
{
    // Each of the five kinds used in this file is checked, so no single value can pass by chance.
    for (const ErrorKind kind : {ErrorKind::Overflow, ErrorKind::TypeMismatch, ErrorKind::DivisionByZero,
                                 ErrorKind::InvalidArgument, ErrorKind::IndexOutOfRange}) {
        const RunTimeError error(kind, QStringLiteral("una causa"));
        int read = -1;
        // This copies an int from the bytes that start sizeof(void*) into the object. It holds
        // only while the vtable pointer comes first and the kind is the next data member.
        std::memcpy(&read, reinterpret_cast<const char*>(&error) + sizeof(void*), sizeof read);
        QCOMPARE(read, int(kind));
    }
}

// QTEST_GUILESS_MAIN builds main with a QCoreApplication and calls initMain before anything else,
// so fresh-process tasks run without a GUI.
QTEST_GUILESS_MAIN(ValuesTest)
#include "values_test.moc"
