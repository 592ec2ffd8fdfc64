// SPDX-License-Identifier: MIT
// RoutineDrill: the six routines on tables of cases, and each exercise button
// as a user works it: the prompts, the refusals, the printed line, and the
// run-time error that ends the program.
#include "form1.h"
#include "funciones.h"

#include "clickwithanswers.h"
#include "program.h"
#include "raised.h"
#include "regionalsettings.h"
#include "taborder.h"
#include "values.h"

#include <QtTest>

using namespace routinedrill;

namespace {

// Each prompt is compared whole with what the exercise asked, so these texts must match it
// character for character.
const QString kInvertir = "Introduce un número positivo que no termine en 0";
const QString kValorAbs = "Introduce un número para calcular su valor absoluto";
const QString kCapicua = "Introduce un número natural y te diré si es capicúa";
const QString kEuros = "Introduce la cantidad en euros";
const QStringList kFecha = {"Introduce el día", "Introduce el mes", "introduce el año"};

// The prompts an exercise shows for this many answers: "3: Capicúa" asks
// the same again after each refusal.
QStringList PromptsFor(const QString& button, int answers)
{
    // The date exercise asks three different questions in turn, so the first n of them are
    // expected; n must be at most three.
    if (button == "cmdEj5")
        return kFecha.first(answers);
    // Any other button falls through to the euro prompt, which in these rows means cmdEj4.
    const QString prompt = button == "cmdEj1"   ? kInvertir
                           : button == "cmdEj2" ? kValorAbs
                           : button == "cmdEj3" ? kCapicua
                                                : kEuros;
    // One copy of the prompt per answer: exercise 3 answered -5 then 22 expects the capicúa prompt
    // twice.
    return QStringList(answers, prompt);
}

} // namespace

// One Form1 serves every test function; init shows it and cleanup undoes what a test left, so no
// test sees another's output or fixed date.
class RoutineDrillTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("RoutineDrill"); }
    void init() { form.show(); }
    void cleanup()
    {
        // A null QDate resets the date override, so a date fixed by one test does not carry into
        // the next.
        SetTodayForTesting(QDate());
        // The output area belongs to the shared form, so it is emptied here or the next test's
        // Printed() would include this one's lines.
        Find<OutputArea>(form, "pctRes")->Clear();
    }

    void reversal_data();
    void reversal();
    void absoluteValue_data();
    void absoluteValue();
    void monthNames_data();
    void monthNames();
    void todayInWords_data();
    void todayInWords();

    void exerciseClearsAndPrintsOneLine_data();
    void exerciseClearsAndPrintsOneLine();
    void runTimeErrorEndsTheProgram_data();
    void runTimeErrorEndsTheProgram();
    void cancelInAnyPromptEndsTheProgram_data();
    void cancelInAnyPromptEndsTheProgram();
    void todayAddsALineBelowWhatIsShown();
    void tabOrderEndsWithTodaysDate();

private:
    // The text in the output area, one line per print joined by newlines, as
    // todayAddsALineBelowWhatIsShown expects.
    QString Printed() { return Find<OutputArea>(form, "pctRes")->PrintedText(); }

    Form1 form;
};

// Invertido and EsCapicua side by side: a palindrome is a number that its
// reversal gives back, so both overflow on the same numbers.
void RoutineDrillTest::reversal_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("reversed");
    QTest::addColumn<bool>("capicua");
    QTest::addColumn<Raised>("error");
    // A default Raised stands for no error; each row's value is compared with what ErrorOf
    // reports.
    const Raised none, overflow = ErrorKind::Overflow;
    QTest::newRow("123") << 123 << 321 << false << none;
    QTest::newRow("trailing zero lost") << 120 << 21 << false << none;
    QTest::newRow("trailing zeros lost") << 10000 << 1 << false << none;
    QTest::newRow("0") << 0 << 0 << true << none;
    QTest::newRow("negative gives 0") << -45 << 0 << false << none;
    QTest::newRow("one digit") << 7 << 7 << true << none;
    QTest::newRow("121") << 121 << 121 << true << none;
    QTest::newRow("five-digit palindrome") << 12321 << 12321 << true << none;
    // 10002 reversed is 20001, which still fits under 32767.
    QTest::newRow("five digits that fit reversed") << 10002 << 20001 << false << none;
    // 12345 reversed would be 54321; per the row's name the step 5432 × 10 = 54320 already passes
    // 32767.
    QTest::newRow("12345: 5432 × 10 overflows") << 12345 << 0 << false << overflow;
    // 32767 itself fits, but its reversal 76723 does not.
    QTest::newRow("32767 overflows") << 32767 << 0 << false << overflow;
}

void RoutineDrillTest::reversal()
{
    QFETCH(int, n);
    QFETCH(Raised, error);
    Int16 reversed;
    bool capicua = false;
    // The lambdas assign only when the call returns, so reversed and capicua are read only in rows
    // that expect no error.
    QCOMPARE(ErrorOf([&] { reversed = Invertido(n); }), error);
    QCOMPARE(ErrorOf([&] { capicua = EsCapicua(n); }), error);
    if (!error) {
        QTEST(int(reversed.value()), "reversed");
        QTEST(capicua, "capicua");
    }
}

void RoutineDrillTest::absoluteValue_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("absolute");
    QTest::addColumn<Raised>("error");
    QTest::newRow("-7") << -7 << 7 << Raised();
    QTest::newRow("0") << 0 << 0 << Raised();
    QTest::newRow("32767") << 32767 << 32767 << Raised();
    QTest::newRow("-32767") << -32767 << 32767 << Raised();
    // -32768 is the one 16-bit value whose absolute value, 32768, is one past the largest, 32767.
    QTest::newRow("-32768 overflows") << -32768 << 0 << Raised(ErrorKind::Overflow);
}

void RoutineDrillTest::absoluteValue()
{
    QFETCH(int, n);
    QFETCH(Raised, error);
    Int16 absolute;
    QCOMPARE(ErrorOf([&] { absolute = ValorAbs(n); }), error);
    if (!error)
        QTEST(int(absolute.value()), "absolute");
}

void RoutineDrillTest::monthNames_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("nombre");
    const QStringList nombres = {"Enero", "Febrero", "Marzo",   "Abril",   "Mayo",      "Junio",
                                 "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // One row per month, named after it; index mes - 1 maps 1 to Enero and 12 to Diciembre.
    for (int mes = 1; mes <= 12; ++mes)
        QTest::newRow(qPrintable(nombres[mes - 1])) << mes << nombres[mes - 1];
    // Any number outside 1 to 12 gives No-mes.
    QTest::newRow("0") << 0 << "No-mes";
    QTest::newRow("13") << 13 << "No-mes";
    QTest::newRow("negative") << -1 << "No-mes";
}

void RoutineDrillTest::monthNames()
{
    QFETCH(int, mes);
    QTEST(NombreMes(mes), "nombre");
}

void RoutineDrillTest::todayInWords_data()
{
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("no leading zero on the day") << QDate(2024, 3, 5) << "5 de Marzo de 2024";
    QTest::newRow("first of a month") << QDate(2025, 10, 1) << "1 de Octubre de 2025";
    QTest::newRow("31 December") << QDate(2023, 12, 31) << "31 de Diciembre de 2023";
    QTest::newRow("leap day") << QDate(2028, 2, 29) << "29 de Febrero de 2028";
}

void RoutineDrillTest::todayInWords()
{
    QFETCH(QDate, hoy);
    // Fixes the date FechaHoy reports so the expected text does not depend on the clock; cleanup
    // resets it.
    SetTodayForTesting(hoy);
    QTEST(FechaHoy(), "fecha");
}

// Exercises 1 to 5: the area is cleared first, then one line is printed;
// exercise 3 refuses each negative number with a message and asks again.
void RoutineDrillTest::exerciseClearsAndPrintsOneLine_data()
{
    QTest::addColumn<bool>("decimalPeriod");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("line");
    // The lambda takes messages and decimalPeriod last, with defaults, so most rows give four
    // values; it still streams them in the column order declared above.
    auto row = [](const char* name, const QString& button, const QStringList& answers, const QString& line,
                  const QStringList& messages = {}, bool decimalPeriod = false) {
        QTest::newRow(name) << decimalPeriod << button << answers << messages << line;
    };
    row("1: 123", "cmdEj1", {"123"}, "123 invertido es 321");
    row("1: 120", "cmdEj1", {"120"}, "120 invertido es 21");
    row("1: 0", "cmdEj1", {"0"}, "0 invertido es 0");
    row("1: -45", "cmdEj1", {"-45"}, "-45 invertido es 0");
    row("1: 12321", "cmdEj1", {"12321"}, "12321 invertido es 12321");
    // A fractional answer is rounded to an integer before reversal, half to even: 2,5 gives 2 and
    // 3,5 gives 4.
    row("1: 2,5 rounds to 2", "cmdEj1", {"2,5"}, "2 invertido es 2");
    row("1: 3,5 rounds to 4", "cmdEj1", {"3,5"}, "4 invertido es 4");
    // A period is read as the decimal point only under a decimal period; under the comma the same
    // text is a type error.
    row("1: 2.5 rounds to 2 under a decimal period", "cmdEj1", {"2.5"}, "2 invertido es 2", {}, true);
    row("2: -7", "cmdEj2", {"-7"}, "Valor absoluto de -7 es 7");
    row("2: 32767", "cmdEj2", {"32767"}, "Valor absoluto de 32767 es 32767");
    row("2: -32767", "cmdEj2", {"-32767"}, "Valor absoluto de -32767 es 32767");
    row("3: 121", "cmdEj3", {"121"}, "121 es capicúa");
    row("3: 0", "cmdEj3", {"0"}, "0 es capicúa");
    row("3: 10", "cmdEj3", {"10"}, "10 no es capicúa");
    // Each negative gets a message and a fresh prompt; -32768 fits in 16 bits, so it is refused as
    // not natural and does not overflow.
    row("3: negatives asked again", "cmdEj3", {"-5", "-1", "-32768", "22"}, "22 es capicúa",
        {"-5 no es natural", "-1 no es natural", "-32768 no es natural"});
    // 10 × 166,386 = 1663,86, written with the current decimal separator.
    row("4: 10", "cmdEj4", {"10"}, "10 € son 1663,86 ptas");
    row("4: 12,5", "cmdEj4", {"12,5"}, "12,5 € son 2079,825 ptas");
    row("4: negative", "cmdEj4", {"-1"}, "-1 € son -166,386 ptas");
    row("4: 12.5 under a decimal period", "cmdEj4", {"12.5"}, "12.5 € son 2079.825 ptas", {}, true);
    row("5: 5 3 2024", "cmdEj5", {"5", "3", "2024"}, "5 de Marzo de 2024");
    // Day, month and year are printed as given: 40 and 0 pass, and month 13 is named No-mes.
    row("5: no calendar check", "cmdEj5", {"40", "13", "0"}, "40 de No-mes de 0");
}

void RoutineDrillTest::exerciseClearsAndPrintsOneLine()
{
    QFETCH(bool, decimalPeriod);
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    // Built from the row's flag before the click: rows with true expect a period as separator, the
    // others a comma.
    const RegionalSettings settings(decimalPeriod);
    // A line printed first lets the check on Printed() show that the exercise cleared the area
    // before printing its one line.
    Find<OutputArea>(form, "pctRes")->Print("línea anterior");

    const ClickOutcome outcome = ClickWithAnswers(form, button, answers);

    QCOMPARE(outcome.prompts, PromptsFor(button, int(answers.size())));
    QTEST(outcome.messages, "messages");
    QTEST(Printed(), "line");
    // The click must not have ended the program.
    QVERIFY(!outcome.exitStatus);
}

// The last answer raises the error; the area was cleared before it came.
void RoutineDrillTest::runTimeErrorEndsTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<ErrorKind>("error");
    const ErrorKind overflow = ErrorKind::Overflow, notANumber = ErrorKind::TypeMismatch;
    // 32767 converts to 16 bits, but its reversal 76723 does not.
    QTest::newRow("1: reversal of 32767") << "cmdEj1" << QStringList{"32767"} << overflow;
    QTest::newRow("1: reversal of 12345") << "cmdEj1" << QStringList{"12345"} << overflow;
    // 32768 overflows on conversion, before any reversal.
    QTest::newRow("1: 32768 beyond 16 bits") << "cmdEj1" << QStringList{"32768"} << overflow;
    QTest::newRow("1: not a number") << "cmdEj1" << QStringList{"abc"} << notANumber;
    // An empty answer is not a number, as with a cancelled prompt.
    QTest::newRow("1: empty") << "cmdEj1" << QStringList{""} << notANumber;
    QTest::newRow("1: decimal period under a decimal comma") << "cmdEj1" << QStringList{"2.5"} << notANumber;
    QTest::newRow("2: -32768") << "cmdEj2" << QStringList{"-32768"} << overflow;
    QTest::newRow("2: -32769 beyond 16 bits") << "cmdEj2" << QStringList{"-32769"} << overflow;
    QTest::newRow("3: reversal of 12345") << "cmdEj3" << QStringList{"12345"} << overflow;
    // -5 is refused, the prompt comes again, and 40000 then overflows the 16-bit conversion.
    QTest::newRow("3: after a refusal") << "cmdEj3" << QStringList{"-5", "40000"} << overflow;
    // 1E308 is a valid double, but 1E308 × 166,386 passes the largest double, about 1,8E308.
    QTest::newRow("4: beyond the double range") << "cmdEj4" << QStringList{"1E308"} << overflow;
    QTest::newRow("4: not a number") << "cmdEj4" << QStringList{"diez"} << notANumber;
    QTest::newRow("5: day beyond 16 bits") << "cmdEj5" << QStringList{"40000"} << overflow;
    QTest::newRow("5: month beyond 16 bits") << "cmdEj5" << QStringList{"1", "-40000"} << overflow;
    // The first two answers are taken, and the error comes on the third.
    QTest::newRow("5: year not a number") << "cmdEj5" << QStringList{"1", "2", "dos mil"} << notANumber;
}

void RoutineDrillTest::runTimeErrorEndsTheProgram()
{
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    QFETCH(ErrorKind, error);
    Find<OutputArea>(form, "pctRes")->Print("línea anterior");

    const ClickOutcome outcome = ClickWithAnswers(form, button, answers);

    // As many prompts as answers: the error came on the last answer and nothing more was asked.
    QCOMPARE(outcome.prompts, PromptsFor(button, int(answers.size())));
    // Only the last message is checked, since refusals such as the one for -5 come before it.
    QCOMPARE(outcome.messages.last(), RunTimeError(error).message());
    QCOMPARE(outcome.exitStatus, 1);
    // Nothing is left printed: the earlier line was cleared and no result line followed.
    QCOMPARE(Printed(), QString());
}

// A cancelled prompt gives "", which the strict conversion refuses.
void RoutineDrillTest::cancelInAnyPromptEndsTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answersBefore");
    QTest::newRow("1") << "cmdEj1" << QStringList{};
    QTest::newRow("2") << "cmdEj2" << QStringList{};
    QTest::newRow("3") << "cmdEj3" << QStringList{};
    QTest::newRow("3, asked again") << "cmdEj3" << QStringList{"-5"};
    QTest::newRow("4") << "cmdEj4" << QStringList{};
    QTest::newRow("5, day") << "cmdEj5" << QStringList{};
    QTest::newRow("5, month") << "cmdEj5" << QStringList{"5"};
    QTest::newRow("5, year") << "cmdEj5" << QStringList{"5", "3"};
}

void RoutineDrillTest::cancelInAnyPromptEndsTheProgram()
{
    QFETCH(QString, button);
    QFETCH(QStringList, answersBefore);
    // Cancelled is given as the answer to the final prompt.
    const ClickOutcome outcome = ClickWithAnswers(form, button, answersBefore + QStringList{Cancelled});

    QCOMPARE(outcome.prompts, PromptsFor(button, int(answersBefore.size()) + 1));
    QCOMPARE(outcome.messages.last(), RunTimeError(ErrorKind::TypeMismatch).message());
    QCOMPARE(outcome.exitStatus, 1);
}

void RoutineDrillTest::todayAddsALineBelowWhatIsShown()
{
    SetTodayForTesting(QDate(2024, 3, 5));
    ClickWithAnswers(form, "cmdEj1", {"123"});
    // cmdEj6 asks nothing and adds the date below what is shown, without clearing; two clicks give
    // two date lines.
    ClickWithAnswers(form, "cmdEj6", {});
    const ClickOutcome today = ClickWithAnswers(form, "cmdEj6", {});
    QCOMPARE(Printed(), QStringLiteral("123 invertido es 321\n5 de Marzo de 2024\n5 de Marzo de 2024"));
    QVERIFY(today.prompts.isEmpty());
}

// "1: Invertir" has the focus when the window opens; "6: Fecha de hoy" comes
// last, after the output area and "Salir".
void RoutineDrillTest::tabOrderEndsWithTodaysDate()
{
    // A fresh window, not the shared one, so the focus is as on opening and not as earlier clicks
    // left it.
    Form1 opened;
    opened.show();
    // The list starts at the focused control and closes with it again, one full cycle of Tab.
    QCOMPARE(TabOrder(opened), (QStringList{"cmdEj1", "cmdEj2", "cmdEj3", "cmdEj4", "cmdEj5", "pctRes", "cmdSalir",
                                            "cmdEj6", "cmdEj1"}));
}

QTEST_MAIN(RoutineDrillTest)
#include "routinedrill_test.moc"
