// SPDX-License-Identifier: MIT
#include "frmareas.h"

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

// Compared whole with the recorded prompt, the \r\n line breaks included.
const QString kMenu = "Introduce elemento:\r\n  1: Rectángulo\r\n  2: Círculo\r\n  3: Triangulo";

// The form's controls, in its order.
const QStringList kControls = {"Command1", "lblElemento", "lblDato1", "txt1",        "lblDato2",
                               "txt2",     "lbl3",        "txt3",     "cmdCalcular", "Command3"};
// The controls on show before any shape is chosen, and with each shape.
const QStringList kAtStart = {"Command1", "Command3"};
// The circle's controls, in the form's order, without lblDato2 and txt2.
const QStringList kOneDatum = {"Command1", "lblElemento", "lblDato1", "txt1", "lbl3", "txt3", "cmdCalcular",
                               "Command3"};
// The rectangle's and the triangle's: the same list as kControls.
const QStringList kTwoData = {"Command1", "lblElemento", "lblDato1", "txt1", "lblDato2", "txt2",
                              "lbl3",     "txt3",        "cmdCalcular", "Command3"};

// The name Qt's accessibility layer gives the control, which the tests expect to be its label's
// caption.
QString AccessibleName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// A shown "Areas" window, worked as a user works it.
struct Areas {
    ScriptedSession& session;
    shapesizer::frmAreas form;
    QLabel* lblElemento = Find<QLabel>(form, "lblElemento");
    QLabel* lblDato1 = Find<QLabel>(form, "lblDato1");
    QLabel* lblDato2 = Find<QLabel>(form, "lblDato2");
    QLabel* lbl3 = Find<QLabel>(form, "lbl3");
    QLineEdit* txt1 = Find<QLineEdit>(form, "txt1");
    QLineEdit* txt2 = Find<QLineEdit>(form, "txt2");
    QLineEdit* txt3 = Find<QLineEdit>(form, "txt3");

    // Shown at once so that isVisible answers as a user would see the window.
    explicit Areas(ScriptedSession& session) : session(session) { form.show(); }

    // "Selecciona elemento", answered with the choice.
    void Elegir(const QString& eleccion)
    {
        session.Answer(eleccion);
        Click(Find<QPushButton>(form, "Command1"));
    }

    // Types the data into the boxes on show and clicks "Calcular".
    void Calcular(const QString& dato1, const QString& dato2)
    {
        Type(txt1, dato1);
        // A hidden second box is left untouched, so circle rows may give an empty second datum.
        if (txt2->isVisible())
            Type(txt2, dato2);
        Click(Find<QPushButton>(form, "cmdCalcular"));
    }

    // The controls the user sees.
    QStringList Shown() const
    {
        QStringList names;
        // Walking kControls keeps the form's order, so the result equals kAtStart, kOneDatum or
        // kTwoData only in that same order.
        for (const QString& name : kControls)
            if (Find<QWidget>(form, name)->isVisible())
                names << name;
        return names;
    }

    // The controls a screen reader finds on the window.
    QStringList FoundByScreenReaders()
    {
        QStringList names;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* control = window->child(i);
            const QString name = control->object()->objectName();
            // Children not named in kControls are skipped, as is any the accessibility layer marks
            // invisible.
            if (kControls.contains(name) && !control->state().invisible)
                names << name;
        }
        return names;
    }
};

} // namespace

class ShapeSizerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("ShapeSizer"); }

    // Only the two buttons are on show, so they alone take the focus.
    void opensWithOnlyTheTwoButtons()
    {
        ScriptedSession session;
        Areas areas(session);

        QCOMPARE(areas.Shown(), kAtStart);
        // The cycle starts at Command1 and ends with it again.
        QCOMPARE(TabOrder(areas.form), (QStringList{"Command1", "Command3", "Command1"}));
    }

    void eachShapeShowsTheBoxesItNeeds_data()
    {
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1") << "1" << "Rectángulo" << "Lado 1" << "Lado 2" << kTwoData;
        // The circle leaves lblDato2's starting caption, Dato 2, unchanged, though the label is
        // hidden.
        QTest::newRow("2") << "2" << "Círculo" << "Radio" << "Dato 2" << kOneDatum;
        QTest::newRow("3") << "3" << "Triángulo" << "Base" << "Altura" << kTwoData;
    }

    // The boxes come up empty, named by their labels' new captions, and the
    // area box cannot be typed into.
    void eachShapeShowsTheBoxesItNeeds()
    {
        QFETCH(QString, eleccion);
        QFETCH(QString, elemento);
        QFETCH(QString, dato1);
        QFETCH(QString, dato2);
        QFETCH(QStringList, shown);
        ScriptedSession session;
        Areas areas(session);

        areas.Elegir(eleccion);

        QCOMPARE(session.prompts, QStringList{kMenu});
        QVERIFY(session.messages.isEmpty());
        QCOMPARE(areas.Shown(), shown);
        QCOMPARE(areas.lblElemento->text(), elemento);
        QCOMPARE(areas.lblDato1->text(), dato1);
        QCOMPARE(areas.lblDato2->text(), dato2);
        // lbl3 keeps its caption; no choice changes it.
        QCOMPARE(areas.lbl3->text(), "Area:");
        QCOMPARE(areas.txt1->text(), QString());
        QCOMPARE(areas.txt3->text(), QString());
        // The area box is disabled, so only the program writes to it.
        QVERIFY(!areas.txt3->isEnabled());
        QCOMPARE(AccessibleName(areas.txt1), dato1);
        QCOMPARE(AccessibleName(areas.txt3), "Area:");
        // Only the shapes with two data check the second box.
        if (areas.txt2->isVisible()) {
            QCOMPARE(areas.txt2->text(), QString());
            QCOMPARE(AccessibleName(areas.txt2), dato2);
        }
    }

    // Tab reaches the data boxes on show, skips the area box, and never a hidden box.
    void tabGoesThroughTheBoxesOnShow_data()
    {
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QStringList>("order");
        // txt3 never appears, being disabled; for the circle txt2 does not either, being hidden.
        QTest::newRow("rectangle") << "1"
                                   << QStringList{"Command1", "txt1", "txt2", "cmdCalcular", "Command3", "Command1"};
        QTest::newRow("circle") << "2" << QStringList{"Command1", "txt1", "cmdCalcular", "Command3", "Command1"};
    }

    void tabGoesThroughTheBoxesOnShow()
    {
        QFETCH(QString, eleccion);
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir(eleccion);

        QTEST(TabOrder(areas.form, "Command1"), "order");
    }

    // The circle hides the second box and its label as they stand; the
    // rectangle brings them back emptied and captioned again.
    void circleHidesTheSecondBoxUntilTwoDataAreNeeded()
    {
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir("3");
        // 5 and 3 give area 7,5 and leave text in both boxes for the circle to hide.
        areas.Calcular("5", "3");

        areas.Elegir("2");
        QCOMPARE(areas.Shown(), kOneDatum);
        // Choosing the circle hides lblDato2 and txt2 without resetting them: still Altura and 3.
        QCOMPARE(areas.lblDato2->text(), "Altura");
        QCOMPARE(areas.txt2->text(), "3");

        areas.Elegir("1");
        QCOMPARE(areas.Shown(), kTwoData);
        QCOMPARE(areas.lblDato2->text(), "Lado 2");
        QCOMPARE(areas.txt2->text(), QString());
    }

    // Only "1", "2" and "3" as typed are choices; the message shows the text
    // and the shape chosen before stays in force, data and area included.
    void anyOtherChoiceIsRefused_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("eleccion");
        // A cancelled prompt gives an empty choice, so the message ends right after the colon, the
        // same as the empty row.
        QTest::newRow("cancelled") << true << QString();
        QTest::newRow("empty") << false << QString();
        // The choice is compared exactly: a blank on either side is refused.
        QTest::newRow("blank before") << false << " 1";
        QTest::newRow("blank after") << false << "2 ";
        QTest::newRow("not on the menu") << false << "4";
        QTest::newRow("the name") << false << "Círculo";
    }

    void anyOtherChoiceIsRefused()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, eleccion);
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir("3");
        areas.Calcular("5", "3");

        if (cancel)
            session.Cancel();
        else
            session.Answer(eleccion);
        Click(Find<QPushButton>(areas.form, "Command1"));

        QCOMPARE(session.messages, QStringList{"Elemento incorrecto: " + eleccion});
        QCOMPARE(areas.Shown(), kTwoData);
        QCOMPARE(areas.lblElemento->text(), "Triángulo");
        QCOMPARE(areas.lblDato1->text(), "Base");
        QCOMPARE(areas.lblDato2->text(), "Altura");
        QCOMPARE(areas.txt1->text(), "5");
        QCOMPARE(areas.txt2->text(), "3");
        // 5 × 3 / 2 from the first calculation, still shown.
        QCOMPARE(areas.txt3->text(), "7,5");
    }

    void refusedFirstChoiceLeavesTheButtonsAlone()
    {
        ScriptedSession session;
        Areas areas(session);

        areas.Elegir("0");

        QCOMPARE(session.messages, QStringList{"Elemento incorrecto: 0"});
        QCOMPARE(areas.Shown(), kAtStart);
        // lblElemento keeps its starting caption, Elemento.
        QCOMPARE(areas.lblElemento->text(), "Elemento");
    }

    void areaOfEachShape_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<QString>("area");
        QTest::newRow("rectangle") << false << "1" << "3" << "4" << "12";
        QTest::newRow("rectangle, decimal comma") << false << "1" << "1,5" << "2,5" << "3,75";
        // A negative side is not refused: -3 × 4 = -12.
        QTest::newRow("rectangle, negative side kept") << false << "1" << "-3" << "4" << "-12";
        // π × 1² shows the fifteen digits of the pi the program uses.
        QTest::newRow("circle of radius 1") << false << "2" << "1" << "" << "3,14159265358979";
        QTest::newRow("circle of radius 2") << false << "2" << "2" << "" << "12,5663706143592";
        // With the double nearest to pi this area would end in ...448.
        QTest::newRow("pi to fifteen digits") << false << "2" << "5" << "" << "78,5398163397447";
        QTest::newRow("triangle") << false << "3" << "5" << "3" << "7,5";
        // Under a decimal period both reading the data and writing the area use the period.
        QTest::newRow("decimal period, rectangle") << true << "1" << "1.5" << "2.5" << "3.75";
        QTest::newRow("decimal period, circle") << true << "2" << "2" << "" << "12.5663706143592";
        QTest::newRow("decimal period, triangle") << true << "3" << "5" << "3" << "7.5";
    }

    void areaOfEachShape()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, eleccion);
        QFETCH(QString, dato1);
        QFETCH(QString, dato2);
        QFETCH(QString, area);
        const RegionalSettings settings(decimalPeriod);
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir(eleccion);

        areas.Calcular(dato1, dato2);

        QCOMPARE(areas.txt3->text(), area);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // Each datum is tested before any conversion; the last area stays shown.
    void dataThatAreNotNumbersAreReported_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<QString>("message");
        const QString lados = "Los lados del rectángulo han de ser numéricos";
        const QString radio = "El radio ha de tener valor numérico";
        const QString base = "La base ha de tener valor numérico";
        const QString altura = "La altura ha de tener valor numérico";
        QTest::newRow("rectangle, first side empty") << false << "1" << "" << "4" << lados;
        QTest::newRow("rectangle, second side empty") << false << "1" << "3" << "" << lados;
        QTest::newRow("rectangle, both wrong") << false << "1" << "a" << "b" << lados;
        // Blanks alone do not count as numeric.
        QTest::newRow("circle, blanks only") << false << "2" << "  " << "" << radio;
        // The base is checked first, and only one message is shown.
        QTest::newRow("triangle, both empty: the base first") << false << "3" << "" << "" << base;
        QTest::newRow("triangle, height wrong") << false << "3" << "5" << "3 cm" << altura;
        // 1.5 is not numeric while the separator is a comma.
        QTest::newRow("decimal period under a decimal comma") << false << "2" << "1.5" << "" << radio;
        QTest::newRow("decimal comma under a decimal period") << true << "3" << "5" << "1,5" << altura;
    }

    void dataThatAreNotNumbersAreReported()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, eleccion);
        QFETCH(QString, dato1);
        QFETCH(QString, dato2);
        QFETCH(QString, message);
        const RegionalSettings settings(decimalPeriod);
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir(eleccion);
        // A first good calculation leaves an area in txt3 (1 for the rectangle, pi for the circle,
        // 0,5 for the triangle) so the test can see that a refusal keeps it.
        areas.Calcular("1", "1");
        const QString lastArea = areas.txt3->text();

        areas.Calcular(dato1, dato2);

        QCOMPARE(session.messages, QStringList{message});
        QCOMPARE(areas.txt3->text(), lastArea);
        QVERIFY(!session.exitStatus);
    }

    // The circle reads the first box only, whatever the hidden second holds.
    void circleIgnoresTheHiddenSecondBox()
    {
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir("1");
        areas.Calcular("3", "no");
        // The rectangle's refusal of "no" left a message; it is cleared so only what the circle
        // does is checked.
        session.messages.clear();

        areas.Elegir("2");
        // The "no" is still in the hidden second box, and the circle does not read it.
        areas.Calcular("1", "");

        QCOMPARE(areas.txt3->text(), "3,14159265358979");
        QVERIFY(session.messages.isEmpty());
    }

    void areaBeyondTheDoubleRangeEndsTheProgram_data()
    {
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("dato2");
        // 1E200 × 1E200 = 1E400, past the largest double, about 1,8E308.
        QTest::newRow("rectangle") << "1" << "1E200" << "1E200";
        // Squaring the radius alone overflows.
        QTest::newRow("square of the radius") << "2" << "1E200" << "";
        // 1,2E154 squared is 1,44E308, still a double, but times pi it is about 4,5E308.
        QTest::newRow("pi times the square") << "2" << "1,2E154" << "";
        // A negative overflow counts too: -1E300 × 1E10 = -1E310, out of range before the division
        // by 2.
        QTest::newRow("triangle") << "3" << "-1E300" << "1E10";
    }

    void areaBeyondTheDoubleRangeEndsTheProgram()
    {
        QFETCH(QString, eleccion);
        QFETCH(QString, dato1);
        QFETCH(QString, dato2);
        ScriptedSession session;
        Areas areas(session);
        areas.Elegir(eleccion);

        areas.Calcular(dato1, dato2);

        // The overflow message is the only one, and the program ends with status 1.
        QCOMPARE(session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        QCOMPARE(session.exitStatus, 1);
    }

    // A screen reader finds the controls on show and none of the hidden ones.
    void screenReadersFindOnlyWhatIsShown()
    {
        ScriptedSession session;
        Areas areas(session);
        // Before any choice only the two buttons are found.
        QCOMPARE(areas.FoundByScreenReaders(), kAtStart);

        areas.Elegir("2");
        // After the circle, the hidden second label and box are not found either.
        QCOMPARE(areas.FoundByScreenReaders(), kOneDatum);
    }
};

QTEST_MAIN(ShapeSizerTest)
#include "shapesizer_test.moc"
