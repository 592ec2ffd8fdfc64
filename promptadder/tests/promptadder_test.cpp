// SPDX-License-Identifier: MIT
#include "frm1.h"

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "clickwithanswers.h"

#include <QtTest>

namespace {

// These are the prompts in the order cmd1_Click asks them. Each row compares a prefix of this list
// as long as its answers, because a rejected first text ends the click before the second prompt.
const QStringList kPrompts = {"Introduce el primer sumando", "Introduce el segundo sumando"};

// Clicks "Suma" on a fresh window, with these answers for its prompts.
ClickOutcome ClickSuma(const QStringList& answers)
{
    // Each call builds its own window, so no row sees another row's texts or messages.
    promptadder::frm1 form;
    form.show();
    return ClickWithAnswers(form, "cmd1", answers);
}

} // namespace

class PromptAdderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("PromptAdder"); }

    // Each run ends in one message: the sum of the operands as converted under
    // the regional settings, or the first text that is not a number, after
    // which nothing more is asked (only the answers listed are queued, so a
    // further prompt stops the test).
    void answersInOneMessage_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole numbers") << false << QStringList{"3", "4"} << "3 + 4 = 7";
        // Under a decimal comma, 2,7 converts to 3 rather than being cut to 2, so the sum reads 3
        // + 1 = 4.
        QTest::newRow("decimal comma is read, not cut off") << false << QStringList{"2,7", "1"} << "3 + 1 = 4";
        // Halves go to the even neighbour: 2,5 becomes 2 and 3,5 becomes 4, giving 2 + 4 = 6.
        QTest::newRow("decimal comma rounds half to even") << false << QStringList{"2,5", "3,5"} << "2 + 4 = 6";
        QTest::newRow("signs and blanks") << false << QStringList{" -5 ", "+2"} << "-5 + 2 = -3";
        QTest::newRow("largest sum") << false << QStringList{"32767", "0"} << "32767 + 0 = 32767";
        QTest::newRow("decimal period, 2.5 to 2") << true << QStringList{"2.5", "1"} << "2 + 1 = 3";
        QTest::newRow("decimal period, 3.5 to 4") << true << QStringList{"3.5", "1"} << "4 + 1 = 5";
        QTest::newRow("first not a number") << false << QStringList{"x"} << "El operando [x] no es numérico";
        QTest::newRow("blanks kept in the message") << false << QStringList{"  "} << "El operando [  ] no es numérico";
        QTest::newRow("second not a number") << false << QStringList{"3", "abc"} << "El operando [abc] no es numérico";
        QTest::newRow("decimal period under a decimal comma")
            << false << QStringList{"2.5"} << "El operando [2.5] no es numérico";
        QTest::newRow("decimal comma under a decimal period")
            << true << QStringList{"1", "2,7"} << "El operando [2,7] no es numérico";
    }

    void answersInOneMessage()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        // The settings pick the decimal separator for this row: false gives a decimal comma and
        // true a decimal period, as the rows show.
        const RegionalSettings settings(decimalPeriod);

        const ClickOutcome outcome = ClickSuma(answers);

        // The click asks one prompt when the first text is rejected and two otherwise, so the
        // expected prompts are the first answers.size() entries.
        QCOMPARE(outcome.prompts, kPrompts.first(answers.size()));
        QCOMPARE(outcome.messages, QStringList{message});
        // A false exitStatus means the click did not end the program, unlike the overflow rows,
        // which end with status 1.
        QVERIFY(!outcome.exitStatus);
    }

    void cancelledPromptIsAnEmptyText()
    {
        // A cancelled prompt yields an empty text, which the numeric check rejects. The message
        // then shows empty brackets and the second prompt never comes.
        const ClickOutcome outcome = ClickSuma({Cancelled});

        QCOMPARE(outcome.prompts, kPrompts.first(1));
        QCOMPARE(outcome.messages, QStringList{"El operando [] no es numérico"});
    }

    void endsWithOverflow_data()
    {
        QTest::addColumn<QStringList>("answers");
        // Both operands fit in 16 bits here, so the overflow comes from the addition alone.
        QTest::newRow("sum above 32767") << QStringList{"32767", "1"};
        QTest::newRow("sum below -32768") << QStringList{"-32768", "-1"};
        // 40000 is above 32767, so the overflow comes from converting the operand, before any
        // addition.
        QTest::newRow("operand beyond 16 bits") << QStringList{"40000", "1"};
    }

    void endsWithOverflow()
    {
        QFETCH(QStringList, answers);
        const ClickOutcome outcome = ClickSuma(answers);

        // The overflow message is the only message, and the run ends with exit status 1.
        QCOMPARE(outcome.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        QCOMPARE(outcome.exitStatus, 1);
    }
};

QTEST_MAIN(PromptAdderTest)
#include "promptadder_test.moc"
