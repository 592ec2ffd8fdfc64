// SPDX-License-Identifier: MIT
#include "frmsuma.h"
#include "suma/tests/sumador.h"

#include "program.h"
#include "runtimeerror.h"

#include <QtTest>

class CheckedAdderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("CheckedAdder"); }

    void addsNumericOperands_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("op2");
        QTest::addColumn<QString>("res");
        QTest::newRow("whole numbers") << "3" << "4" << "7";
        // With halves rounded to even, 2,5 becomes 2 and 3,5 becomes 4, so 6; rounding halves up
        // would give 3 + 4 = 7.
        QTest::newRow("decimal comma rounds half to even") << "2,5" << "3,5" << "6";
        // 32767 is the largest sum that still fits in 16 bits.
        QTest::newRow("largest sum") << "32767" << "0" << "32767";
    }

    void addsNumericOperands()
    {
        QFETCH(QString, op1);
        QFETCH(QString, op2);
        QFETCH(QString, res);
        // Declared before the form, so the form's messages and exit status go to this session.
        ScriptedSession session;
        Sumador<checkedadder::frmSuma> sumador;

        sumador.Sumar(op1, op2);

        QCOMPARE(sumador.txtRes->text(), res);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // One message whichever text is wrong; the last result stays shown.
    void rejectsTextsThatAreNotNumbers_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("op2");
        QTest::newRow("first not a number") << "abc" << "1";
        QTest::newRow("second not a number") << "1" << "abc";
        QTest::newRow("both empty") << "" << "";
        // A text of blanks only is not a number.
        QTest::newRow("blanks only") << "  " << "1";
        // Only the comma is the decimal separator, so "2.5" is not numeric.
        QTest::newRow("decimal period under a decimal comma") << "2.5" << "1";
    }

    void rejectsTextsThatAreNotNumbers()
    {
        QFETCH(QString, op1);
        QFETCH(QString, op2);
        ScriptedSession session;
        Sumador<checkedadder::frmSuma> sumador;
        // A valid first sum puts 7 in txtRes, so the test can check that a rejected sum leaves it
        // there.
        sumador.Sumar("3", "4");

        sumador.Sumar(op1, op2);

        QCOMPARE(session.messages, QStringList{"Los operandos han de ser numéricos"});
        QCOMPARE(sumador.txtRes->text(), "7");
        QVERIFY(!session.exitStatus);
    }

    // A number is not checked against the 16-bit range: it still ends the program.
    void endsWithOverflow_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("op2");
        // The checks pass, but 32767 + 1 and -32768 - 1 fall outside 16 bits.
        QTest::newRow("sum above 32767") << "32767" << "1";
        QTest::newRow("sum below -32768") << "-32768" << "-1";
        // 40000 is numeric text but does not fit in 16 bits.
        QTest::newRow("operand beyond 16 bits") << "40000" << "0";
    }

    void endsWithOverflow()
    {
        QFETCH(QString, op1);
        QFETCH(QString, op2);
        ScriptedSession session;
        Sumador<checkedadder::frmSuma> sumador;

        sumador.Sumar(op1, op2);

        QCOMPARE(session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        // The overflow ends the program with status 1 after its one message.
        QCOMPARE(session.exitStatus, 1);
    }
};

QTEST_MAIN(CheckedAdderTest)
#include "checkedadder_test.moc"
