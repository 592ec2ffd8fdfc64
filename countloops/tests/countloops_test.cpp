// SPDX-License-Identifier: MIT
// CountLoops: each exercise button as a user works it, with scripted answers
// to its prompts, seen in the output area and in the messages shown.
#include "form1.h"

#include "clickwithanswers.h"
#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "taborder.h"

#include <QtTest>

namespace {

// The expected messages are taken from RunTimeError itself, so the overflow and type-mismatch
// checks below follow whatever text each error kind carries instead of repeating it.
const QString kOverflow = RunTimeError(ErrorKind::Overflow).message();
const QString kTypeMismatch = RunTimeError(ErrorKind::TypeMismatch).message();

// A line left in the output area before the click, to see whether the
// exercise clears it.
const QString kEarlierLine = QStringLiteral("antes");

// A click on a fresh window whose output area holds kEarlierLine.
ClickOutcome ClickWith(const QString& button, const QStringList& answers)
{
    // Each call builds its own window, so nothing typed or printed for one data row reaches the
    // next, and a row that expects kEarlierLine is one whose exercise left the area uncleared.
    return ClickOnFreshWindow<countloops::Form1>(button, answers, kEarlierLine);
}

} // namespace

// Drives each of the eight exercise buttons of countloops::Form1 through ClickWith and checks what
// the outcome reports: the lines left in the output area, the prompts asked, the messages shown
// and the exit status.
class CountLoopsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, before the first test slot, so this run-time set-up is
    // shared by every row below.
    void initTestCase() { SetUpRunTime("CountLoops"); }

    // The output area shows exactly these lines (numbers with their blanks),
    // and the program goes on.
    void printedLines_data()
    {
        // The column names must match the names QFETCH and QTEST use in printedLines; the answers
        // go to the prompts in the order listed.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // Each printed number carries a trailing blank and, when it is not negative, a leading one
        // where a minus sign would go: 3 prints as " 3 ", -3 as "-3 ".
        QTest::newRow("1: three") << "cmdEj1" << QStringList{"3"} << QStringList{" 1 ", " 2 ", " 3 "};
        // A count of 0 or below prints nothing, yet the area ends empty, so the earlier line was
        // cleared before the loop.
        QTest::newRow("1: none") << "cmdEj1" << QStringList{"0"} << QStringList{};
        QTest::newRow("1: negative count") << "cmdEj1" << QStringList{"-5"} << QStringList{};
        // The count becomes a whole number before the loop, so 2,5 gives two lines, not three.
        QTest::newRow("1: 2,5 rounds to 2") << "cmdEj1" << QStringList{"2,5"} << QStringList{" 1 ", " 2 "};
        // Ej2 prints the even numbers from 2 up to the maximum: 7 stops at 6, and 1 prints
        // nothing.
        QTest::newRow("2: up to 7") << "cmdEj2" << QStringList{"7"} << QStringList{" 2 ", " 4 ", " 6 "};
        QTest::newRow("2: up to 1") << "cmdEj2" << QStringList{"1"} << QStringList{};
        // Ej3 counts down by 2 from the number, so whether the start is odd or even decides
        // whether the last line is 1 or 2.
        QTest::newRow("3: from 7") << "cmdEj3" << QStringList{"7"} << QStringList{" 7 ", " 5 ", " 3 ", " 1 "};
        QTest::newRow("3: from 8") << "cmdEj3" << QStringList{"8"} << QStringList{" 8 ", " 6 ", " 4 ", " 2 "};
        QTest::newRow("3: from 1") << "cmdEj3" << QStringList{"1"} << QStringList{" 1 "};
        // Ej4 takes start, end and step in that order; a negative step counts down and stops at
        // the last value not past the end, so 10 to 1 by -3 gives 10, 7, 4, 1.
        QTest::newRow("4: falling by 3")
            << "cmdEj4" << QStringList{"10", "1", "-3"} << QStringList{" 10 ", " 7 ", " 4 ", " 1 "};
        // 1 to 10 by 4 gives 1, 5, 9; the next value, 13, passes the end.
        QTest::newRow("4: rising by 4") << "cmdEj4" << QStringList{"1", "10", "4"} << QStringList{" 1 ", " 5 ", " 9 "};
        QTest::newRow("4: start beyond the end") << "cmdEj4" << QStringList{"5", "1", "1"} << QStringList{};
        QTest::newRow("4: negative numbers")
            << "cmdEj4" << QStringList{"-3", "-7", "-2"} << QStringList{"-3 ", "-5 ", "-7 "};
        // Start and end both 32767 with step -1 prints once and stops, because the next value,
        // 32766, stays in range, whereas the rising loop up to 32767 by 1 overflows.
        QTest::newRow("4: start equal to the end at the top")
            << "cmdEj4" << QStringList{"32767", "32767", "-1"} << QStringList{" 32767 "};
        // Ej5 prints each number as typed, then "--- +" and the sum; with no numbers the sum is 0.
        QTest::newRow("5: no numbers") << "cmdEj5" << QStringList{"0"} << QStringList{"--- +", " 0 "};
        // 1,5 - 2 + 3 = 2,5: negatives are added like any other number, and decimals print with
        // the decimal comma.
        QTest::newRow("5: negatives are added")
            << "cmdEj5" << QStringList{"3", "1,5", "-2", "3"} << QStringList{" 1,5 ", "-2 ", " 3 ", "--- +", " 2,5 "};
        // Ej6 brackets a negative without blanks and leaves it out of the sum: 4 + 0 + 2,5 = 6,5,
        // with -2 shown as "(-2)".
        QTest::newRow("6: negatives in brackets, not added")
            << "cmdEj6" << QStringList{"4", "4", "-2", "0", "2,5"}
            << QStringList{" 4 ", "(-2)", " 0 ", " 2,5 ", "--- +", " 6,5 "};
        QTest::newRow("6: only negatives") << "cmdEj6" << QStringList{"1", "-0,5"} << QStringList{"(-0,5)", "--- +", " 0 "};
        // Ej7 prints the header "n!: " and then n! on its own line; 0, 1 and a negative n all give
        // 1.
        QTest::newRow("7: 0!") << "cmdEj7" << QStringList{"0"} << QStringList{"0!: ", " 1 "};
        QTest::newRow("7: 1!") << "cmdEj7" << QStringList{"1"} << QStringList{"1!: ", " 1 "};
        QTest::newRow("7: negative n") << "cmdEj7" << QStringList{"-3"} << QStringList{"-3!: ", " 1 "};
        QTest::newRow("7: 5!") << "cmdEj7" << QStringList{"5"} << QStringList{"5!: ", " 120 "};
        // 12! = 479001600 still fits a signed 32-bit value; 13! does not, as
        // overflowEndsTheProgram shows.
        QTest::newRow("7: 12!, the largest in 32 bits")
            << "cmdEj7" << QStringList{"12"} << QStringList{"12!: ", " 479001600 "};
        // Ej8 prints a header that repeats the answer as typed, then the divisors other than 1 and
        // the number itself.
        QTest::newRow("8: 12") << "cmdEj8" << QStringList{"12"}
                               << QStringList{"Divisores 12", " 2 ", " 3 ", " 4 ", " 6 "};
        QTest::newRow("8: a prime") << "cmdEj8" << QStringList{"7"} << QStringList{"Divisores 7"};
        QTest::newRow("8: 1") << "cmdEj8" << QStringList{"1"} << QStringList{"Divisores 1"};
        QTest::newRow("8: 0") << "cmdEj8" << QStringList{"0"} << QStringList{"Divisores 0"};
        QTest::newRow("8: negative") << "cmdEj8" << QStringList{"-12"} << QStringList{"Divisores -12"};
        // The header keeps 12,6 as typed while the search uses 13, which is prime, so only the
        // header shows; 4,5 is searched as 4 and finds 2.
        QTest::newRow("8: 12,6 is searched as 13") << "cmdEj8" << QStringList{"12,6"} << QStringList{"Divisores 12,6"};
        QTest::newRow("8: 4,5 is searched as 4")
            << "cmdEj8" << QStringList{"4,5"} << QStringList{"Divisores 4,5", " 2 "};
        // -65537 is the most negative number whose half, cut toward zero, still fits 16 bits as
        // -32768; -65538 gives -32769 and overflows.
        QTest::newRow("8: lowest bound that fits 16 bits")
            << "cmdEj8" << QStringList{"-65537"} << QStringList{"Divisores -65537"};
    }

    void printedLines()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);

        // One click per row, on a fresh window that holds the earlier line.
        const ClickOutcome outcome = ClickWith(button, answers);

        // The lines are compared in full, so an uncleared earlier line or a missing blank fails
        // the row.
        QTEST(outcome.lines, "lines");
        QCOMPARE(outcome.messages, QStringList{});
        // The program must not have ended: exitStatus must test false.
        QVERIFY(!outcome.exitStatus);
    }

    // Each prompt's text, in the order shown.
    void prompts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("prompts");
        // Ej5 and Ej6 open with the same count prompt; their later prompts number each addend out
        // of the count, such as 2 of 3.
        const QString count = QStringLiteral("Introduce el número de elementos de la secuencia");
        QTest::newRow("1") << "cmdEj1" << QStringList{"1"} << QStringList{"Número de elementos"};
        QTest::newRow("2") << "cmdEj2" << QStringList{"1"} << QStringList{"Número máximo"};
        QTest::newRow("3") << "cmdEj3" << QStringList{"1"} << QStringList{"Número máximo"};
        // Ej4 asks three times, for start, end and step, in that order.
        QTest::newRow("4") << "cmdEj4" << QStringList{"1", "2", "1"}
                           << QStringList{"Introduce el número de partida", "Introduce el tope", "Introduce el paso"};
        QTest::newRow("5") << "cmdEj5" << QStringList{"3", "1", "2", "3"}
                           << QStringList{count, "Introduce el sumando número 1 de 3", "Introduce el sumando número 2 de 3",
                                          "Introduce el sumando número 3 de 3"};
        QTest::newRow("6") << "cmdEj6" << QStringList{"2", "-1", "1"}
                           << QStringList{count, "Introduce el sumando número 1 de 2",
                                          "Introduce el sumando número 2 de 2"};
        QTest::newRow("7") << "cmdEj7" << QStringList{"3"} << QStringList{"Introduce el número n"};
        QTest::newRow("8") << "cmdEj8" << QStringList{"3"}
                           << QStringList{"Introduce el número natural del que obtener los divisores"};
    }

    void prompts()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        // Only the prompts are compared here; lines, messages and exit status are left to the
        // other slots.
        QTEST(ClickWith(button, answers).prompts, "prompts");
    }

    // The two exercises that check what was typed answer in a message box and
    // leave the output area as their clearing rule says.
    void messages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("lines");
        // Ej3 checks its answer before it clears, so its rows keep the earlier line; Ej4 clears
        // first, so its rows expect an empty area.
        const QStringList kept{kEarlierLine};
        QTest::newRow("3: not a number") << "cmdEj3" << QStringList{"abc"} << "abc no es un dato numérico" << kept;
        QTest::newRow("3: cancelled") << "cmdEj3" << QStringList{Cancelled} << " no es un dato numérico" << kept;
        // With a decimal comma, "2.5" is not taken as a number and Ej3 answers with a message
        // instead of ending.
        QTest::newRow("3: decimal period under a decimal comma")
            << "cmdEj3" << QStringList{"2.5"} << "2.5 no es un dato numérico" << kept;
        QTest::newRow("3: zero") << "cmdEj3" << QStringList{"0"} << "El número 0 no es positivo" << kept;
        QTest::newRow("3: negative") << "cmdEj3" << QStringList{"-4"} << "El número -4 no es positivo" << kept;
        // The message names the rounded value: 0,4 becomes 0, which fails the positive check, and
        // 0 is what the message shows.
        QTest::newRow("3: 0,4 rounds to 0") << "cmdEj3" << QStringList{"0,4"} << "El número 0 no es positivo" << kept;
        // Ej4 clears the area before the step is checked, and 5 to 1 with step 0 still gets the
        // step message, so the zero step is caught whatever the direction.
        QTest::newRow("4: step 0") << "cmdEj4" << QStringList{"1", "5", "0"} << "El paso no puede ser 0"
                                   << QStringList{};
        QTest::newRow("4: step 0, start beyond the end")
            << "cmdEj4" << QStringList{"5", "1", "0"} << "El paso no puede ser 0" << QStringList{};
    }

    void messages()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);

        const ClickOutcome outcome = ClickWith(button, answers);

        // Exactly one message, equal to the row's, and the program keeps running.
        QCOMPARE(outcome.messages, QStringList{message});
        QTEST(outcome.lines, "lines");
        QVERIFY(!outcome.exitStatus);
    }

    // A counter that must step past the 16-bit range, or a value that leaves
    // its type, ends the program with the overflow error after the lines
    // printed so far, which stay.
    void overflowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        // lineCount counts every line left in the area, the earlier line included when it was
        // kept.
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("lastLine");
        // Count 32767 prints every line up to 32767, then fails when the counter steps to 32768,
        // after the last line.
        QTest::newRow("1: count 32767") << "cmdEj1" << QStringList{"32767"} << 32767 << " 32767 ";
        // 32768 fails when it is converted, before the area is cleared, so only the earlier line
        // is left.
        QTest::newRow("1: count beyond 16 bits") << "cmdEj1" << QStringList{"32768"} << 1 << kEarlierLine;
        // 2 to 32766 in steps of 2 is 16383 lines; a maximum of 32767 gives the same lines, since
        // the counter fails stepping from 32766 to 32768.
        QTest::newRow("2: maximum 32766") << "cmdEj2" << QStringList{"32766"} << 16383 << " 32766 ";
        QTest::newRow("2: maximum 32767") << "cmdEj2" << QStringList{"32767"} << 16383 << " 32766 ";
        QTest::newRow("3: beyond 16 bits, the area kept") << "cmdEj3" << QStringList{"40000"} << 1 << kEarlierLine;
        QTest::newRow("4: up to 32767 by 1") << "cmdEj4" << QStringList{"1", "32767", "1"} << 32767 << " 32767 ";
        // 32760 and 32765 print; the next value, 32770, leaves 16 bits.
        QTest::newRow("4: passing 32767 by 5") << "cmdEj4" << QStringList{"32760", "32767", "5"} << 2 << " 32765 ";
        // -32767 and -32768 print; stepping on to -32769 fails.
        QTest::newRow("4: down to -32768") << "cmdEj4" << QStringList{"-32767", "-32768", "-1"} << 2 << "-32768 ";
        // The area was cleared before the step was read, so no lines remain and lastLine is the
        // default QString.
        QTest::newRow("4: step beyond 16 bits") << "cmdEj4" << QStringList{"1", "2", "40000"} << 0 << QString();
        QTest::newRow("5: count beyond 16 bits") << "cmdEj5" << QStringList{"-32769"} << 0 << QString();
        // Both 1e308 addends print, then adding them passes the largest double and ends the
        // program before "--- +".
        QTest::newRow("5: sum beyond the double range")
            << "cmdEj5" << QStringList{"2", "1e308", "1e308"} << 2 << " 1e+308 ";
        // 13! = 6227020800 passes the signed 32-bit limit of 2147483647; the area is left empty,
        // without even the header.
        QTest::newRow("7: 13! beyond 32 bits") << "cmdEj7" << QStringList{"13"} << 0 << QString();
        // 65534 = 2 × 7 × 31 × 151 has 14 divisors besides 1 and itself, the largest 32767, so the
        // header plus 14 lines print before the counter fails past 32767.
        QTest::newRow("8: 65534 searched up to 32767")
            << "cmdEj8" << QStringList{"65534"} << 15 << " 32767 ";
        // 65535 = 3 × 5 × 17 × 257 has 14 divisors besides 1 and itself, the largest 21845; its
        // half cut toward zero is 32767, and the counter fails after passing it.
        QTest::newRow("8: 65535 searched up to 32767")
            << "cmdEj8" << QStringList{"65535"} << 15 << " 21845 ";
        // Half of 65536 is 32768, outside 16 bits, so only the header is printed before the error.
        QTest::newRow("8: 65536, bound beyond 16 bits") << "cmdEj8" << QStringList{"65536"} << 1 << "Divisores 65536";
        // 65535,5 rounds to 65536, whose half, 32768, overflows; the header still shows the typed
        // text.
        QTest::newRow("8: 65535,5 rounds to 65536")
            << "cmdEj8" << QStringList{"65535,5"} << 1 << "Divisores 65535,5";
        QTest::newRow("8: -65538, bound beyond 16 bits")
            << "cmdEj8" << QStringList{"-65538"} << 1 << "Divisores -65538";
        // 3e9 does not fit 32 bits; the header shows it written out in full as 3000000000.
        QTest::newRow("8: beyond 32 bits") << "cmdEj8" << QStringList{"3e9"} << 1 << "Divisores 3000000000";
    }

    void overflowEndsTheProgram()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(int, lineCount);

        const ClickOutcome outcome = ClickWith(button, answers);

        QCOMPARE(outcome.messages, QStringList{kOverflow});
        QCOMPARE(outcome.exitStatus, 1);
        QCOMPARE(outcome.lines.size(), lineCount);
        // QList::value gives a default QString for index -1, which is what rows with lineCount 0
        // expect.
        QTEST(outcome.lines.value(lineCount - 1), "lastLine");
    }

    // Every strict conversion ends the program on a cancelled prompt or a
    // text that is not a number, leaving the area as cleared so far.
    void notANumberEndsTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // Ej1 and Ej2 convert before clearing, so they keep the earlier line; the other exercises
        // clear first.
        const QStringList kept{kEarlierLine};
        QTest::newRow("1: cancelled, before clearing") << "cmdEj1" << QStringList{Cancelled} << kept;
        QTest::newRow("1: not a number") << "cmdEj1" << QStringList{"tres"} << kept;
        QTest::newRow("2: cancelled") << "cmdEj2" << QStringList{Cancelled} << kept;
        QTest::newRow("4: first cancelled") << "cmdEj4" << QStringList{Cancelled} << QStringList{};
        QTest::newRow("4: second cancelled") << "cmdEj4" << QStringList{"1", Cancelled} << QStringList{};
        QTest::newRow("4: third cancelled") << "cmdEj4" << QStringList{"1", "5", Cancelled} << QStringList{};
        QTest::newRow("5: count cancelled") << "cmdEj5" << QStringList{Cancelled} << QStringList{};
        // 7 was printed before the second number was cancelled, and it stays.
        QTest::newRow("5: second number cancelled") << "cmdEj5" << QStringList{"3", "7", Cancelled} << QStringList{" 7 "};
        // A decimal period under the decimal comma ends the program in Ej5, while Ej3 answers the
        // same kind of text with a message.
        QTest::newRow("5: decimal period under a decimal comma")
            << "cmdEj5" << QStringList{"1", "2.5"} << QStringList{};
        QTest::newRow("6: count cancelled") << "cmdEj6" << QStringList{Cancelled} << QStringList{};
        // The bracketed -7 stays printed when the next prompt is cancelled.
        QTest::newRow("6: second number cancelled")
            << "cmdEj6" << QStringList{"2", "-7", Cancelled} << QStringList{"(-7)"};
        QTest::newRow("7: cancelled") << "cmdEj7" << QStringList{Cancelled} << QStringList{};
        QTest::newRow("8: cancelled") << "cmdEj8" << QStringList{Cancelled} << QStringList{};
    }

    void notANumberEndsTheProgram()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);

        const ClickOutcome outcome = ClickWith(button, answers);

        // Every row ends with the type-mismatch message and exit status 1.
        QCOMPARE(outcome.messages, QStringList{kTypeMismatch});
        QCOMPARE(outcome.exitStatus, 1);
        QTEST(outcome.lines, "lines");
    }

    // Under English settings the period is the decimal mark: numbers print with it, Ej8's header
    // echoes 12.6, and Ej3 rejects "2,5".
    void decimalPeriodUnderEnglishSettings()
    {
        const RegionalSettings settings(kEnglish);
        // 2.5 is added, -0.5 is bracketed and left out, so the sum is 2.5.
        QCOMPARE(ClickWith("cmdEj6", {"2", "2.5", "-0.5"}).lines,
                 (QStringList{" 2.5 ", "(-0.5)", "--- +", " 2.5 "}));
        QCOMPARE(ClickWith("cmdEj8", {"12.6"}).lines, QStringList{"Divisores 12.6"});
        QCOMPARE(ClickWith("cmdEj3", {"2,5"}).messages, QStringList{"2,5 no es un dato numérico"});
    }

    // cmdEj1 has the focus at the start; Tab follows the two columns with
    // the output area and "Salir" between them.
    void tabOrder()
    {
        countloops::Form1 form;
        form.show();
        // The list ends where it began, so Tab wraps from cmdEj8 back to cmdEj1.
        QCOMPARE(TabOrder(form), (QStringList{"cmdEj1", "cmdEj2", "cmdEj3", "cmdEj4", "cmdEj5", "pctRes", "cmdSalir",
                                              "cmdEj6", "cmdEj7", "cmdEj8", "cmdEj1"}));
    }
};

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// slot above.
QTEST_MAIN(CountLoopsTest)
#include "countloops_test.moc"
