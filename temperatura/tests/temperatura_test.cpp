// SPDX-License-Identifier: MIT
#include "form1.h"

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QtTest>

namespace {

// A shown "Temperatura" window, worked as a user works it.
struct Temperatura {
    // Members are initialised in declaration order, so form exists before Find searches it for the
    // two boxes. Declaring form after them would search a window not yet built.
    temperatura::Form1 form;
    QLineEdit* txtC = Find<QLineEdit>(form, "txtC");
    QLineEdit* txtF = Find<QLineEdit>(form, "txtF");

    Temperatura() { form.show(); }

    // Types the temperature into the box read by the arrow and clicks it.
    void Convertir(const QString& arrow, const QString& temperature)
    {
        // Any arrow other than ">" means Fahrenheit to Celsius.
        const bool fromCelsius = arrow == ">";
        Type(fromCelsius ? txtC : txtF, temperature);
        Click(Find<QPushButton>(form, fromCelsius ? "cmdC2F" : "cmdF2C"));
    }
};

} // namespace

class TemperaturaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("Temperatura"); }

    // Each arrow writes the other box only; the box read keeps its text as typed.
    void convertsEitherWay_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("boiling point") << false << ">" << "100" << "212";
        QTest::newRow("freezing point") << false << ">" << "0" << "32";
        QTest::newRow("-40 °C") << false << ">" << "-40" << "-40";
        QTest::newRow("-40 °F") << false << "<" << "-40" << "-40";
        // 37 × 9 = 333; 333 / 5 = 66,6; 66,6 + 32 = 98,6.
        QTest::newRow("37 °C") << false << ">" << "37" << "98,6";
        QTest::newRow("98,6 °F") << false << "<" << "98,6" << "37";
        // 36,6 × 9 / 5 + 32 = 65,88 + 32 = 97,88.
        QTest::newRow("36,6 °C") << false << ">" << "36,6" << "97,88";
        // 5 × (100 − 32) / 9 = 340 / 9 = 37,777…, cut to fifteen significant digits with the last
        // one rounded up.
        QTest::newRow("100 °F, fifteen digits") << false << "<" << "100" << "37,7777777777778";
        QTest::newRow("0 °F, fifteen digits") << false << "<" << "0" << "-17,7777777777778";
        // The blanks are dropped and the period groups digits, giving 1000 °C. 9000 / 5 + 32 =
        // 1832.
        QTest::newRow("blanks around, digit groups") << false << ">" << " 1.000 " << "1832";
        QTest::newRow("decimal period, 37 °C") << true << ">" << "37" << "98.6";
        QTest::newRow("decimal period, 98.6 °F") << true << "<" << "98.6" << "37";
        QTest::newRow("decimal period, 100 °F") << true << "<" << "100" << "37.7777777777778";
    }

    void convertsEitherWay()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, arrow);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const RegionalSettings settings(decimalPeriod);
        ScriptedSession session;
        Temperatura temperatura;

        temperatura.Convertir(arrow, typed);

        const bool fromCelsius = arrow == ">";
        // The box opposite the arrow's source holds the result, and the source box still shows
        // exactly what was typed.
        QCOMPARE((fromCelsius ? temperatura.txtF : temperatura.txtC)->text(), result);
        QCOMPARE((fromCelsius ? temperatura.txtC : temperatura.txtF)->text(), typed);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // The result, converted back, gives the temperature first typed.
    void convertsBackToWhereItStarted()
    {
        ScriptedSession session;
        Temperatura temperatura;
        temperatura.Convertir(">", "37");

        // The second click reads the "98,6" written by the first and converts it: 5 × 66,6 / 9 =
        // 37.
        Click(Find<QPushButton>(temperatura.form, "cmdF2C"));

        QCOMPARE(temperatura.txtF->text(), "98,6");
        QCOMPARE(temperatura.txtC->text(), "37");
    }

    // Nothing is checked: a text that is not a number ends the program.
    void endsWithRunTimeError_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        const QString notANumber = RunTimeError(ErrorKind::TypeMismatch).message();
        const QString overflow = RunTimeError(ErrorKind::Overflow).message();
        QTest::newRow("empty Celsius box") << false << ">" << "" << notANumber;
        QTest::newRow("empty Fahrenheit box") << false << "<" << "" << notANumber;
        // The degree sign makes the text fail the conversion.
        QTest::newRow("degree sign") << false << ">" << "37º" << notANumber;
        QTest::newRow("decimal period under a decimal comma") << false << "<" << "98.6" << notANumber;
        QTest::newRow("decimal comma under a decimal period") << true << ">" << "36,6" << notANumber;
        // 1E308 × 9 is beyond the largest double before the division.
        QTest::newRow("Celsius times 9 beyond the double range") << false << ">" << "1E308" << overflow;
        // -1E308 − 32 is still about -1E308; 5 times it leaves the double range.
        QTest::newRow("5 times Fahrenheit beyond the double range") << false << "<" << "-1E308" << overflow;
    }

    void endsWithRunTimeError()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, arrow);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        const RegionalSettings settings(decimalPeriod);
        ScriptedSession session;
        Temperatura temperatura;

        temperatura.Convertir(arrow, typed);

        QCOMPARE(session.messages, QStringList{error});
        QCOMPARE(session.exitStatus, 1);
    }

    // The Celsius box has the focus at the start; the labels name the boxes.
    void tabGoesFromTheBoxesToTheButtons()
    {
        ScriptedSession session;
        Temperatura temperatura;
        QCOMPARE(TabOrder(temperatura.form), (QStringList{"txtC", "txtF", "cmdC2F", "cmdF2C", "Command3", "txtC"}));
        // Each box's accessible name is read through QAccessible.
        auto name = [](QWidget* box) { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name); };
        QCOMPARE(name(temperatura.txtC), "Celsius");
        QCOMPARE(name(temperatura.txtF), "Fahrenheit");
    }
};

// QTEST_MAIN supplies main and runs the private slots in declaration order.
QTEST_MAIN(TemperaturaTest)
#include "temperatura_test.moc"
