// SPDX-License-Identifier: MIT
// OpField: the typed operator on checked operands under Spanish settings and
// under a decimal period, its three messages, and the run-time errors.
#include "calculadora.h"

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QtTest>

namespace {

// Message texts as the form shows them, matched character for character.
const QString kNotNumeric = "Los operandos no son numéricos";
const QString kDivisionByZero = "División por cero";

// A shown "OpField" window with its boxes at hand.
struct Calculadora {
    opfield::Calculadora form;
    // Found after form is built, since members initialise in declaration order.
    QLineEdit* txtOpe1 = Find<QLineEdit>(form, "txtOpe1");
    QLineEdit* txtOperacion = Find<QLineEdit>(form, "txtOperacion");
    QLineEdit* txtOpe2 = Find<QLineEdit>(form, "txtOpe2");
    QLineEdit* txtRes = Find<QLineEdit>(form, "txtRes");

    Calculadora() { form.show(); }

    // Types the operands and the operator and clicks "Calcular".
    void Calcular(const QString& ope1, const QString& operacion, const QString& ope2)
    {
        Type(txtOpe1, ope1);
        Type(txtOperacion, operacion);
        Type(txtOpe2, ope2);
        // The click comes only after all three boxes hold their text.
        Click(Find<QPushButton>(form, "cmdCalcular"));
    }
};

} // namespace

class OpFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("OpField"); }

    // Each calculation either writes its result or shows one message and
    // leaves the earlier result ("2") in place.
    void calculation_data()
    {
        // kSpanish reads a decimal comma; kEnglish reads a decimal period and takes the comma as a
        // group separator.
        QTest::addColumn<QLocale>("settings");
        QTest::addColumn<QString>("ope1");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("ope2");
        QTest::addColumn<QString>("res");
        QTest::addColumn<QString>("message");
        // Rows that expect a result and no message, so the message column is left empty.
        auto result = [](const char* name, const QLocale& settings, const QString& ope1, const QString& operacion,
                         const QString& ope2, const QString& res) {
            QTest::newRow(name) << settings << ope1 << operacion << ope2 << res << QString();
        };
        // Rows that expect a message; the result stays the 2 left by the first sum in calculation.
        auto message = [](const char* name, const QLocale& settings, const QString& ope1, const QString& operacion,
                          const QString& ope2, const QString& text) {
            QTest::newRow(name) << settings << ope1 << operacion << ope2 << "2" << text;
        };
        result("7 + 2", kSpanish, "7", "+", "2", "9");
        result("7 - 2", kSpanish, "7", "-", "2", "5");
        result("7 * 2", kSpanish, "7", "*", "2", "14");
        result("7 / 2", kSpanish, "7", "/", "2", "3");
        result("7 % 2", kSpanish, "7", "%", "2", "1");
        result("-7 / 2 truncates toward zero", kSpanish, "-7", "/", "2", "-3");
        result("-7 % 3 takes the first sign", kSpanish, "-7", "%", "3", "-1");
        result("7 % -3 takes the first sign", kSpanish, "7", "%", "-3", "1");
        // For + the operand is read whole, not rounded: 2,5 + 1 = 3,5, written back with a comma.
        result("decimal comma is read whole", kSpanish, "2,5", "+", "1", "3,5");
        // 1,5 × -0,25 = -0,375, with all three decimals kept.
        result("decimals in - and *", kSpanish, "1,5", "*", "-0,25", "-0,375");
        // + works in doubles, so a sum beyond the 32-bit range is no error here.
        result("beyond 32 bits in doubles", kSpanish, "3000000000", "+", "1", "3000000001");
        // / rounds first: 7,5 goes to 8 and 8 / 2 = 4, while 2,5 goes to 2, half to even.
        result("7,5 rounds to 8 before /", kSpanish, "7,5", "/", "2", "4");
        result("2,5 rounds to 2 before /", kSpanish, "2,5", "/", "1", "2");
        result("largest 32-bit quotient", kSpanish, "2147483647", "/", "1", "2147483647");
        result("decimal period: 7.5 / 2", kEnglish, "7.5", "/", "2", "4");
        result("decimal period: 2.5 / 1", kEnglish, "2.5", "/", "1", "2");
        result("decimal period: 2.5 + 1", kEnglish, "2.5", "+", "1", "3.5");
        // With comma grouping 1,500 reads as 1500, and 1500 - 1 is 1499.
        result("decimal period: comma groups", kEnglish, "1,500", "-", "1", "1499");

        message("/ by 0", kSpanish, "4", "/", "0", kDivisionByZero);
        message("% by 0", kSpanish, "4", "%", "0", kDivisionByZero);
        // 0,4 and -0,5 both round to 0, so the zero check catches them before any division.
        message("divisor 0,4 rounds to 0", kSpanish, "4", "/", "0,4", kDivisionByZero);
        message("divisor -0,5 rounds to 0", kSpanish, "4", "%", "-0,5", kDivisionByZero);
        message("decimal period: divisor 0.4 rounds to 0", kEnglish, "4", "/", "0.4", kDivisionByZero);
        message("first empty", kSpanish, "", "+", "1", kNotNumeric);
        message("second not a number", kSpanish, "1", "/", "abc", kNotNumeric);
        // Both operands are checked first, so an unknown operator is never reached while an
        // operand is not a number.
        message("checked before the operator", kSpanish, "x", "x", "1", kNotNumeric);
        message("decimal period under a decimal comma", kSpanish, "2.5", "+", "1", kNotNumeric);
        message("decimal comma under a decimal period", kEnglish, "2,5", "+", "1", kNotNumeric);
        // The two sentences of the message are joined by a period with no space after it.
        message("unknown operator", kSpanish, "7", "x", "2", "Operación desconocida: x.Operaciones válidas: +, -, *, / y %");
        // The leading blank stays part of the operator, so " +" is unknown.
        message("blanks are not trimmed", kSpanish, "7", " +", "2",
                "Operación desconocida:  +.Operaciones válidas: +, -, *, / y %");
        message("empty operator", kSpanish, "7", "", "2", "Operación desconocida: .Operaciones válidas: +, -, *, / y %");
    }

    void calculation()
    {
        QFETCH(QLocale, settings);
        QFETCH(QString, ope1);
        QFETCH(QString, operacion);
        QFETCH(QString, ope2);
        QFETCH(QString, res);
        QFETCH(QString, message);
        // Set before the window is built and kept for the whole row.
        const RegionalSettings regionalSettings(settings);
        ScriptedSession session;
        Calculadora calculadora;
        // This first sum puts 2 in txtRes, which every message row expects to find unchanged.
        calculadora.Calcular("1", "+", "1");

        calculadora.Calcular(ope1, operacion, ope2);

        QCOMPARE(calculadora.txtRes->text(), res);
        // An empty message column means no message at all was shown.
        QCOMPARE(session.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!session.exitStatus);
    }

    void endsWithOverflow_data()
    {
        QTest::addColumn<QString>("ope1");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("ope2");
        // 3000000000 is above 2147483647, the largest 32-bit value, once it is read for /.
        QTest::newRow("dividend beyond 32 bits") << "3000000000" << "/" << "1";
        QTest::newRow("divisor beyond 32 bits") << "1" << "%" << "-3000000000";
        // -2147483648 / -1 is 2147483648, one above the 32-bit maximum.
        QTest::newRow("quotient beyond 32 bits") << "-2147483648" << "/" << "-1";
        // 1e308 × 10 is past the largest double, about 1.8e308, so the result is not finite.
        QTest::newRow("product beyond the double range") << "1e308" << "*" << "10";
    }

    void endsWithOverflow()
    {
        QFETCH(QString, ope1);
        QFETCH(QString, operacion);
        QFETCH(QString, ope2);
        ScriptedSession session;
        Calculadora calculadora;

        calculadora.Calcular(ope1, operacion, ope2);

        QCOMPARE(session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        // Exit status 1 marks the run-time error that ends the program.
        QCOMPARE(session.exitStatus, 1);
    }

    void borrarEmptiesAllFourBoxesAndLeavesTheFocus()
    {
        ScriptedSession session;
        Calculadora calculadora;
        calculadora.Calcular("7", "*", "2");
        // Focus is put on the operator box so the check below can show that "Borrar" leaves it
        // there.
        calculadora.txtOperacion->setFocus();

        Click(Find<QPushButton>(calculadora.form, "Command1"));

        for (QLineEdit* box : {calculadora.txtOpe1, calculadora.txtOperacion, calculadora.txtOpe2, calculadora.txtRes})
            QCOMPARE(box->text(), QString());
        // The focus is still where it was before the click.
        QCOMPARE(calculadora.form.focusWidget(), calculadora.txtOperacion);
    }

    // The first operand has the focus at the start; Tab skips the result box.
    void tabOrder()
    {
        ScriptedSession session;
        Calculadora calculadora;
        // The list ends back at txtOpe1, closing the cycle; txtRes never appears in it.
        QCOMPARE(TabOrder(calculadora.form), (QStringList{"txtOpe1", "txtOperacion", "txtOpe2", "cmdCalcular",
                                                          "Command1", "cmdSalir", "txtOpe1"}));
    }
};

// Supplies main and runs every private slot of the class as a test.
QTEST_MAIN(OpFieldTest)
#include "opfield_test.moc"
