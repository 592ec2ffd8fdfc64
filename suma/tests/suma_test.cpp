// SPDX-License-Identifier: MIT
#include "frmsuma.h"
#include "sumador.h"

#include "program.h"
#include "taborder.h"
#include "runtimeerror.h"

#include <QtTest>

// Each test builds its own ScriptedSession before its Sumador. Windows and recorded messages never
// pass from one row to the next.
class SumaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("Suma"); }

    void addsTheConvertedOperands_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("op2");
        QTest::addColumn<QString>("res");
        QTest::newRow("whole numbers") << "3" << "4" << "7";
        QTest::newRow("negative operand") << "-10" << "4" << "-6";
        // 2,5 becomes 2 and 3,5 becomes 4; halves go to the even neighbour.
        QTest::newRow("decimal comma rounds half to even") << "2,5" << "3,5" << "6";
        // No RegionalSettings is in force, so the period groups digits: "1.000" is 1000, and 1000
        // + 1 = 1001.
        QTest::newRow("digit groups") << "1.000" << "1" << "1001";
        QTest::newRow("blanks around") << " 12 " << "8 " << "20";
        QTest::newRow("largest sum") << "32767" << "0" << "32767";
        // -32767 + -1 lands exactly on -32768, the 16-bit minimum.
        QTest::newRow("smallest sum") << "-32767" << "-1" << "-32768";
    }

    void addsTheConvertedOperands()
    {
        QFETCH(QString, op1);
        QFETCH(QString, op2);
        QFETCH(QString, res);
        ScriptedSession session;
        Sumador<suma::frmSuma> sumador;

        sumador.Sumar(op1, op2);

        QCOMPARE(sumador.txtRes->text(), res);
        // A successful sum shows no message and does not end the program.
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // Nothing is checked: a bad operand or a sum beyond 16 bits ends the program.
    void endsWithRunTimeError_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("op2");
        QTest::addColumn<QString>("error");
        const QString overflow = RunTimeError(ErrorKind::Overflow).message();
        const QString notANumber = RunTimeError(ErrorKind::TypeMismatch).message();
        QTest::newRow("sum above 32767") << "32767" << "1" << overflow;
        // -32768 + -1 = -32769, one below the 16-bit range.
        QTest::newRow("sum below -32768") << "-32768" << "-1" << overflow;
        QTest::newRow("operand beyond 16 bits") << "40000" << "0" << overflow;
        QTest::newRow("first not a number") << "abc" << "1" << notANumber;
        QTest::newRow("second empty") << "1" << "" << notANumber;
    }

    void endsWithRunTimeError()
    {
        QFETCH(QString, op1);
        QFETCH(QString, op2);
        QFETCH(QString, error);
        ScriptedSession session;
        Sumador<suma::frmSuma> sumador;

        sumador.Sumar(op1, op2);

        QCOMPARE(session.messages, QStringList{error});
        QCOMPARE(session.exitStatus, 1);
    }

    void borrarEmptiesAllBoxesAndLeavesTheFocus()
    {
        ScriptedSession session;
        Sumador<suma::frmSuma> sumador;
        sumador.Sumar("3", "4");
        sumador.txtOp2->setFocus();

        // Borrar empties the three boxes and does nothing with the focus, so txtOp2 keeps it.
        Click(Find<QPushButton>(sumador.form, "cmdBorrar"));

        QCOMPARE(sumador.txtOp1->text(), QString());
        QCOMPARE(sumador.txtOp2->text(), QString());
        QCOMPARE(sumador.txtRes->text(), QString());
        QCOMPARE(sumador.form.focusWidget(), sumador.txtOp2);
    }

    // The first operand has the focus at the start; Tab skips the result box.
    void tabGoesFromTheOperandsToTheButtons()
    {
        ScriptedSession session;
        Sumador<suma::frmSuma> sumador;
        // txtRes is absent from the cycle.
        QCOMPARE(TabOrder(sumador.form), (QStringList{"txtOp1", "txtOp2", "cmdSum", "cmdBorrar", "cmdSalir",
                                                      "txtOp1"}));
    }
};

QTEST_MAIN(SumaTest)
#include "suma_test.moc"
