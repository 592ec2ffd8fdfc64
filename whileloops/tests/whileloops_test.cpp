// SPDX-License-Identifier: MIT
// WhileLoops: each exercise button as a user works it, with scripted answers
// to its prompts, seen in the output area and in the messages shown.
#include "form1.h"

#include "clickwithanswers.h"
#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "taborder.h"

#include <QtTest>

namespace {

// The expected error texts come from RunTimeError itself, so these checks follow its wording
// rather than copying it.
const QString kOverflow = RunTimeError(ErrorKind::Overflow).message();
const QString kTypeMismatch = RunTimeError(ErrorKind::TypeMismatch).message();

// A line left in the output area before the click, to see whether the
// exercise clears it.
const QString kEarlierLine = QStringLiteral("antes");

// A click on a fresh window whose output area holds kEarlierLine.
ClickOutcome ClickWith(const QString& button, const QStringList& answers)
{
    // Each click gets its own fresh window, so no output or state carries over from one data row
    // to the next; the area starts with kEarlierLine so a row can tell whether the exercise
    // cleared it.
    return ClickOnFreshWindow<whileloops::Form1>(button, answers, kEarlierLine);
}

// The nine lines of a multiplication table.
QStringList Table(int n)
{
    // Lines are built in exactly the form the table exercise prints; callers take first(k) to get
    // the lines printed before the product at factor k + 1 overflows.
    QStringList lines;
    for (int i = 1; i <= 9; ++i)
        lines << QStringLiteral("%1 x %2 = %3").arg(n).arg(i).arg(n * i);
    return lines;
}

} // namespace

// Each data-driven slot pairs a _data function, which adds one row per case, with a test function
// that fetches the row's button and answers and clicks once.
class WhileLoopsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test slot.
    void initTestCase() { SetUpRunTime("WhileLoops"); }

    // The output area shows exactly these lines, and the program goes on.
    void printedLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("1: 1") << "cmdEj1" << QStringList{"1"} << QStringList{"El número 1 no es primo"};
        QTest::newRow("1: 2") << "cmdEj1" << QStringList{"2"} << QStringList{"El número 2 es primo"};
        QTest::newRow("1: 7") << "cmdEj1" << QStringList{"7"} << QStringList{"El número 7 es primo"};
        QTest::newRow("1: 9") << "cmdEj1" << QStringList{"9"}
                              << QStringList{"El número 9 no es primo", "Primer divisor encontrado: 3"};
        // 32767 = 7 × 31 × 151, and 2, 3 and 5 do not divide it, so 7 is the first divisor found.
        QTest::newRow("1: 32767") << "cmdEj1" << QStringList{"32767"}
                                  << QStringList{"El número 32767 no es primo", "Primer divisor encontrado: 7"};
        QTest::newRow("1: 32749, the largest 16-bit prime")
            << "cmdEj1" << QStringList{"32749"} << QStringList{"El número 32749 es primo"};
        // Under the default decimal comma "7,6" is read as 7.6 and rounded to 8, so the even
        // number reports 2 as its divisor.
        QTest::newRow("1: 7,6 rounds to 8") << "cmdEj1" << QStringList{"7,6"}
                                            << QStringList{"El número 8 no es primo", "Primer divisor encontrado: 2"};
        QTest::newRow("2: until 0") << "cmdEj2" << QStringList{"3", "-4", "0"}
                                    << QStringList{"3 * 3 = 9", "-4 * -4 = 16"};
        QTest::newRow("2: 0 first") << "cmdEj2" << QStringList{"0"} << QStringList{};
        // 46340² = 2147395600 stays under 2147483647, while 46341² = 2147488281 does not, which is
        // the overflow row for this exercise.
        QTest::newRow("2: 46340, the largest square in 32 bits")
            << "cmdEj2" << QStringList{"46340", "-46340", "0"}
            << QStringList{"46340 * 46340 = 2147395600", "-46340 * -46340 = 2147395600"};
        // 3 is odd and -2 is negative, so both are skipped without a line; the 0 ends the loop and
        // prints the total of 4 + 6.
        QTest::newRow("3: odd and negative ignored") << "cmdEj3" << QStringList{"4", "3", "-2", "6", "0"}
                                                     << QStringList{"+ 4", "+ 6", "=", "10"};
        QTest::newRow("3: 0 first") << "cmdEj3" << QStringList{"0"} << QStringList{"=", "0"};
        QTest::newRow("3: sum up to 32766")
            << "cmdEj3" << QStringList{"32766", "0"} << QStringList{"+ 32766", "=", "32766"};
        QTest::newRow("4: 7") << "cmdEj4" << QStringList{"7", "0"} << Table(7);
        QTest::newRow("4: -3") << "cmdEj4" << QStringList{"-3", "0"} << Table(-3);
        // The area is cleared before each table, so after 7 and then 5 only the table of 5 is
        // left.
        QTest::newRow("4: each table replaces the last") << "cmdEj4" << QStringList{"7", "5", "0"} << Table(5);
        // With 0 as the first answer nothing is printed or cleared, so the earlier line stays.
        QTest::newRow("4: 0 first keeps the area") << "cmdEj4" << QStringList{"0"} << QStringList{kEarlierLine};
        // 3640 × 9 = 32760 fits in 16 bits, whereas 3641 × 9 = 32769 does not.
        QTest::newRow("4: 3640, the largest that fits")
            << "cmdEj4" << QStringList{"3640", "0"} << Table(3640);
        QTest::newRow("5: 5") << "cmdEj5" << QStringList{"5"} << QStringList{"El número 5 tiene 1 dígitos"};
        QTest::newRow("5: 0") << "cmdEj5" << QStringList{"0"} << QStringList{"El número 0 tiene 1 dígitos"};
        QTest::newRow("5: -123") << "cmdEj5" << QStringList{"-123"} << QStringList{"El número -123 tiene 1 dígitos"};
        QTest::newRow("5: 10") << "cmdEj5" << QStringList{"10"} << QStringList{"El número 10 tiene 2 dígitos"};
        QTest::newRow("5: 99") << "cmdEj5" << QStringList{"99"} << QStringList{"El número 99 tiene 2 dígitos"};
        QTest::newRow("5: 99,9") << "cmdEj5" << QStringList{"99,9"} << QStringList{"El número 99,9 tiene 2 dígitos"};
        QTest::newRow("5: 100") << "cmdEj5" << QStringList{"100"} << QStringList{"El número 100 tiene 3 dígitos"};
        QTest::newRow("5: 12345") << "cmdEj5" << QStringList{"12345"}
                                  << QStringList{"El número 12345 tiene 5 dígitos"};
        // 9.9e307 is below 1e308, so it has 308 digits; the number is echoed in the form
        // "9,9e+307".
        QTest::newRow("5: 9,9e307") << "cmdEj5" << QStringList{"9,9e307"}
                                    << QStringList{"El número 9,9e+307 tiene 308 dígitos"};
    }

    void printedLines()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);

        const ClickOutcome outcome = ClickWith(button, answers);

        // QTEST compares against the "lines" column of the current row.
        QTEST(outcome.lines, "lines");
        QCOMPARE(outcome.messages, QStringList{});
        // No exit status means the program was not ended by the click.
        QVERIFY(!outcome.exitStatus);
    }

    // The loops that repeat their prompt ask once more after every number
    // but 0; the others ask once.
    void prompts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("1") << "cmdEj1" << QStringList{"5"} << "Introduce un número natural positivo";
        QTest::newRow("2") << "cmdEj2" << QStringList{"5", "1", "0"} << "Introduce un número (0 para terminar)";
        QTest::newRow("3") << "cmdEj3" << QStringList{"5", "2", "0"}
                           << "Introduce un número natural (0 para terminar)";
        QTest::newRow("4") << "cmdEj4" << QStringList{"5", "2", "0"}
                           << "¿La tabla de qué número natural (0 para terminar)?";
        QTest::newRow("5") << "cmdEj5" << QStringList{"5"} << "Introduce un número natural";
    }

    void prompts()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(QString, prompt);
        // One prompt comes before every answer, the final 0 included, so the expected list is the
        // row's prompt repeated once per answer.
        QCOMPARE(ClickWith(button, answers).prompts, QStringList(answers.size(), prompt));
    }

    // The prime test checks what was typed and answers in a message box,
    // after clearing the area.
    void primeTestMessages_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << QStringList{"0"} << "0 no es positivo";
        QTest::newRow("-5") << QStringList{"-5"} << "-5 no es positivo";
        QTest::newRow("0,4 rounds to 0") << QStringList{"0,4"} << "0 no es positivo";
        QTest::newRow("not a number") << QStringList{"abc"} << "abc no es numérico";
        // A cancelled prompt gives empty text, so the message starts with the space before "no es
        // numérico".
        QTest::newRow("cancelled") << QStringList{Cancelled} << " no es numérico";
        QTest::newRow("decimal period under a decimal comma") << QStringList{"7.6"} << "7.6 no es numérico";
    }

    void primeTestMessages()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, message);

        const ClickOutcome outcome = ClickWith("cmdEj1", answers);

        QCOMPARE(outcome.messages, QStringList{message});
        // The area is cleared before the message, so even kEarlierLine is gone.
        QCOMPARE(outcome.lines, QStringList{});
        QVERIFY(!outcome.exitStatus);
    }

    // A value that leaves its type ends the program with the overflow error;
    // the lines printed before it stay.
    void overflowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // 40000 is above 32767 and does not fit the 16-bit value the prime test reads into.
        QTest::newRow("1: beyond 16 bits") << "cmdEj1" << QStringList{"40000"} << QStringList{};
        QTest::newRow("2: square of 46341") << "cmdEj2" << QStringList{"3", "46341"} << QStringList{"3 * 3 = 9"};
        QTest::newRow("2: square of -46341") << "cmdEj2" << QStringList{"-46341"} << QStringList{};
        // 2147483648 is 2³¹, one past the largest 32-bit value.
        QTest::newRow("2: beyond 32 bits") << "cmdEj2" << QStringList{"2147483648"} << QStringList{};
        // 32766 + 2 = 32768 overflows when added, before the line "+ 2" is printed.
        QTest::newRow("3: sum above 32767, its line not printed")
            << "cmdEj3" << QStringList{"32766", "2"} << QStringList{"+ 32766"};
        QTest::newRow("3: beyond 16 bits") << "cmdEj3" << QStringList{"2", "32768"} << QStringList{"+ 2"};
        // 3641 × 8 = 29128 still fits, so eight lines are printed before 3641 × 9 = 32769
        // overflows.
        QTest::newRow("4: 3641 at factor 9") << "cmdEj4" << QStringList{"3641"} << Table(3641).first(8);
        // -3641 × 9 = -32769 is one below -32768.
        QTest::newRow("4: -3641 at factor 9") << "cmdEj4" << QStringList{"-3641"} << Table(-3641).first(8);
        // 4682 × 6 = 28092 fits, while 4682 × 7 = 32774 does not; the table of 2 was cleared when
        // the table of 4682 began.
        QTest::newRow("4: 4682 at factor 7, after an earlier table")
            << "cmdEj4" << QStringList{"2", "4682"} << Table(4682).first(6);
        // -40000 overflows when it is read, before the area is cleared, so the table of 2 is still
        // shown.
        QTest::newRow("4: beyond 16 bits keeps the last table")
            << "cmdEj4" << QStringList{"2", "-40000"} << Table(2);
        // The row name gives the reason: counting the digits of 1e308 needs 10 to the 309, which
        // is past the double range.
        QTest::newRow("5: 1e308 needs 10 to the 309") << "cmdEj5" << QStringList{"1e308"} << QStringList{};
    }

    void overflowEndsTheProgram()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);

        const ClickOutcome outcome = ClickWith(button, answers);

        // Only the overflow error is shown, with no other message before it.
        QCOMPARE(outcome.messages, QStringList{kOverflow});
        QCOMPARE(outcome.exitStatus, 1);
        QTEST(outcome.lines, "lines");
    }

    // The strict conversions end the program on a cancelled prompt or a
    // text that is not a number; the lines printed before stay.
    void notANumberEndsTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // The square of 2 was already printed when the second prompt is cancelled.
        QTest::newRow("2: cancelled") << "cmdEj2" << QStringList{"2", Cancelled} << QStringList{"2 * 2 = 4"};
        QTest::newRow("3: cancelled") << "cmdEj3" << QStringList{"2", Cancelled} << QStringList{"+ 2"};
        QTest::newRow("3: not a number") << "cmdEj3" << QStringList{"dos"} << QStringList{};
        // The cancel ends the program before the area is cleared, so the earlier line stays.
        QTest::newRow("4: cancelled first, the area kept") << "cmdEj4" << QStringList{Cancelled}
                                                           << QStringList{kEarlierLine};
        QTest::newRow("4: cancelled after a table") << "cmdEj4" << QStringList{"2", Cancelled} << Table(2);
        QTest::newRow("5: cancelled") << "cmdEj5" << QStringList{Cancelled} << QStringList{};
        // Unlike the prime test, whose own check shows a message for "7.6", this exercise ends the
        // program on "99.9" under a decimal comma.
        QTest::newRow("5: decimal period under a decimal comma")
            << "cmdEj5" << QStringList{"99.9"} << QStringList{};
    }

    void notANumberEndsTheProgram()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);

        const ClickOutcome outcome = ClickWith(button, answers);

        QCOMPARE(outcome.messages, QStringList{kTypeMismatch});
        QCOMPARE(outcome.exitStatus, 1);
        QTEST(outcome.lines, "lines");
    }

    void decimalPeriodUnderEnglishSettings()
    {
        // The three clicks below run while settings is in scope, which these expectations take to
        // be English settings: a period is the decimal separator and a comma is rejected.
        const RegionalSettings settings(kEnglish);
        QCOMPARE(ClickWith("cmdEj1", {"7.6"}).lines,
                 (QStringList{"El número 8 no es primo", "Primer divisor encontrado: 2"}));
        QCOMPARE(ClickWith("cmdEj5", {"99.9"}).lines, QStringList{"El número 99.9 tiene 2 dígitos"});
        // Under English settings the comma form is not numeric, so the prime test shows its
        // message.
        QCOMPARE(ClickWith("cmdEj1", {"7,6"}).messages, QStringList{"7,6 no es numérico"});
    }

    // cmdEj1 has the focus at the start; Tab goes down the two columns, to
    // the output area and then to "Salir".
    void tabOrder()
    {
        whileloops::Form1 form;
        // The form is shown so its widgets can take focus while the Tab order is walked.
        form.show();
        // The last entry is cmdEj1 again, which shows that Tab from "Salir" wraps back to the
        // first button.
        QCOMPARE(TabOrder(form), (QStringList{"cmdEj1", "cmdEj2", "cmdEj3", "cmdEj4", "cmdEj5", "pctRes", "cmdSalir",
                                              "cmdEj1"}));
    }
};

// Builds the application object and runs every private slot of WhileLoopsTest; the moc include
// below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WhileLoopsTest)
#include "whileloops_test.moc"
