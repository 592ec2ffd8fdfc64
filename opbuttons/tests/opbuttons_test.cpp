// SPDX-License-Identifier: MIT
// OpButtons: each operation button on typed operands, the run-time errors
// that end the program, and the sign that shows which operation ran.
#include "frmopbuttons.h"

#include "program.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QLabel>
#include <QtTest>

namespace {

// Records what lblSigno shows as each message box opens.
class SignWatchingSession : public ScriptedSession {
public:
    // Must be set to the window's sign label before any message box opens, since ShowMessage reads
    // it.
    QLabel* lblSigno = nullptr;
    // One entry per message box, in the order the boxes opened.
    QStringList signsShown;

    void ShowMessage(const QString& text) override
    {
        // Read before the base class handles the message, so the entry is the sign on screen when
        // the error is reported.
        signsShown << lblSigno->text();
        // Passing the text on keeps session.messages filled, which the tests compare alongside
        // signsShown.
        ScriptedSession::ShowMessage(text);
    }
};

// A shown "Calculadora" window with its boxes at hand.
struct Calculadora {
    opbuttons::frmOpButtons form;
    // The boxes are looked up after form is built, because members initialise in declaration
    // order; form must stay first.
    QLineEdit* txtOp1 = Find<QLineEdit>(form, "txtOp1");
    QLineEdit* txtOp2 = Find<QLineEdit>(form, "txtOp2");
    QLineEdit* txtRes = Find<QLineEdit>(form, "txtRes");
    QLabel* lblSigno = Find<QLabel>(form, "lblSigno");

    Calculadora() { form.show(); }

    // Types both operands and clicks the named operation button.
    void Opera(const QString& op1, const QString& button, const QString& op2)
    {
        Type(txtOp1, op1);
        Type(txtOp2, op2);
        // The button is found by object name, so button takes names such as cmdSum or cmdDiv.
        Click(Find<QPushButton>(form, button));
    }
};

} // namespace

// Each private slot is a test, and a slot named X_data feeds X one row at a time.
class OpButtonsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { SetUpRunTime("OpButtons"); }

    void operationsOnWholeNumbers_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("op2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("res");
        QTest::newRow("7 + 2") << "7" << "cmdSum" << "2" << "+" << "9";
        QTest::newRow("7 - 2") << "7" << "cmdResta" << "2" << "-" << "5";
        QTest::newRow("7 * 2") << "7" << "cmdMulti" << "2" << "*" << "14";
        QTest::newRow("7 / 2") << "7" << "cmdDiv" << "2" << "/" << "3";
        QTest::newRow("7 % 2") << "7" << "cmdResto" << "2" << "%" << "1";
        // -7 / 2 is -3.5, cut toward zero to -3; the remainder is then -7 - (-3 × 2) = -1.
        QTest::newRow("-7 / 2 truncates toward zero") << "-7" << "cmdDiv" << "2" << "/" << "-3";
        QTest::newRow("-7 % 2 takes the first sign") << "-7" << "cmdResto" << "2" << "%" << "-1";
        QTest::newRow("7 % -3 takes the first sign") << "7" << "cmdResto" << "-3" << "%" << "1";
        // 2,5 and 3,5 round half to even to 2 and 4, whose product is 8.
        QTest::newRow("decimal comma rounds half to even") << "2,5" << "cmdMulti" << "3,5" << "*" << "8";
        QTest::newRow("32767 - 1") << "32767" << "cmdResta" << "1" << "-" << "32766";
        // -32767 - 1 gives -32768, the lowest 16-bit value, which fits; one step further is an
        // error row below.
        QTest::newRow("smallest result") << "-32767" << "cmdResta" << "1" << "-" << "-32768";
        QTest::newRow("-32768 / 1") << "-32768" << "cmdDiv" << "1" << "/" << "-32768";
        // 181 × 181 = 32761 stays under 32767, while 182 × 182 = 33124 would not fit.
        QTest::newRow("181 * 181 fits") << "181" << "cmdMulti" << "181" << "*" << "32761";
    }

    void operationsOnWholeNumbers()
    {
        QFETCH(QString, op1);
        QFETCH(QString, button);
        QFETCH(QString, op2);
        QFETCH(QString, sign);
        QFETCH(QString, res);
        ScriptedSession session;
        Calculadora calculadora;

        calculadora.Opera(op1, button, op2);

        QCOMPARE(calculadora.txtRes->text(), res);
        QCOMPARE(calculadora.lblSigno->text(), sign);
        // No message and no exit: the operation ran without a run-time error.
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // Nothing is checked: the run-time error ends the program, with the sign
    // of the failed operation already shown and the last result left as it was.
    void endsWithRunTimeError_data()
    {
        QTest::addColumn<QString>("op1");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("op2");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("error");
        // The expected texts come from the same error kinds the run time raises, so the rows
        // follow any change in wording.
        const QString overflow = RunTimeError(ErrorKind::Overflow).message();
        const QString divisionByZero = RunTimeError(ErrorKind::DivisionByZero).message();
        const QString notANumber = RunTimeError(ErrorKind::TypeMismatch).message();
        QTest::newRow("32767 + 1") << "32767" << "cmdSum" << "1" << "+" << overflow;
        QTest::newRow("-32768 - 1") << "-32768" << "cmdResta" << "1" << "-" << overflow;
        QTest::newRow("200 * 200") << "200" << "cmdMulti" << "200" << "*" << overflow;
        // -32768 / -1 is 32768, one above the largest 16-bit value.
        QTest::newRow("-32768 / -1") << "-32768" << "cmdDiv" << "-1" << "/" << overflow;
        QTest::newRow("/ by 0") << "7" << "cmdDiv" << "0" << "/" << divisionByZero;
        QTest::newRow("% by 0") << "7" << "cmdResto" << "0" << "%" << divisionByZero;
        // 0,5 rounds half to even to 0, so the divisor is zero by the time the division runs.
        QTest::newRow("divisor rounds to 0") << "7" << "cmdDiv" << "0,5" << "/" << divisionByZero;
        // 40000 fails when it is read as a 16-bit operand, before any subtraction.
        QTest::newRow("operand beyond 16 bits") << "40000" << "cmdResta" << "0" << "-" << overflow;
        QTest::newRow("first empty") << "" << "cmdMulti" << "2" << "*" << notANumber;
        QTest::newRow("second not a number") << "7" << "cmdResto" << "abc" << "%" << notANumber;
        // Under a decimal comma the period makes the text not a number.
        QTest::newRow("decimal period under a decimal comma") << "2.5" << "cmdDiv" << "1" << "/" << notANumber;
    }

    void endsWithRunTimeError()
    {
        QFETCH(QString, op1);
        QFETCH(QString, button);
        QFETCH(QString, op2);
        QFETCH(QString, sign);
        QFETCH(QString, error);
        // The session is given the sign label right after the window exists and before any click.
        SignWatchingSession session;
        Calculadora calculadora;
        session.lblSigno = calculadora.lblSigno;
        // A first sum leaves 2 in txtRes and + in lblSigno, so the checks can tell that the
        // failing operation put up its own sign and left the result alone.
        calculadora.Opera("1", "cmdSum", "1");

        calculadora.Opera(op1, button, op2);

        QCOMPARE(session.messages, QStringList{error});
        // One sign per message, and it is the failing operation's, so lblSigno was set before the
        // operands were read.
        QCOMPARE(session.signsShown, QStringList{sign});
        // Still the 2 from the first sum: the error ends the click before txtRes is written.
        QCOMPARE(calculadora.txtRes->text(), "2");
        QCOMPARE(session.exitStatus, 1);
    }

    void borrarEmptiesTheBoxesAndKeepsTheSign()
    {
        ScriptedSession session;
        Calculadora calculadora;
        calculadora.Opera("7", "cmdResto", "2");
        // Focus is put on the second box so the check below can show that clearing does not move
        // it.
        calculadora.txtOp2->setFocus();

        Click(Find<QPushButton>(calculadora.form, "cmdBorrar"));

        QCOMPARE(calculadora.txtOp1->text(), QString());
        QCOMPARE(calculadora.txtOp2->text(), QString());
        QCOMPARE(calculadora.txtRes->text(), QString());
        // The % from the remainder before the clearing is still shown.
        QCOMPARE(calculadora.lblSigno->text(), "%");
        QCOMPARE(calculadora.form.focusWidget(), calculadora.txtOp2);
    }

    // The first operand has the focus at the start; Tab skips the result box
    // and reaches "Borrar" and "Salir" before the other operation buttons.
    void tabOrder()
    {
        ScriptedSession session;
        Calculadora calculadora;
        // The list ends back at txtOp1, closing the cycle.
        QCOMPARE(TabOrder(calculadora.form), (QStringList{"txtOp1", "txtOp2", "cmdSum", "cmdBorrar", "cmdSalir",
                                                          "cmdResta", "cmdMulti", "cmdDiv", "cmdResto", "txtOp1"}));
    }
};

// Supplies main and runs every private slot of the class as a test.
QTEST_MAIN(OpButtonsTest)
#include "opbuttons_test.moc"
