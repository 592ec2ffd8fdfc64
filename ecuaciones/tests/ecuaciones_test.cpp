// SPDX-License-Identifier: MIT
#include "frmecuacion.h"

#include "equationwindow.h"
#include "program.h"
#include "regionalsettings.h"
#include "taborder.h"

#include <QAccessible>
#include <QtTest>

using namespace ecuaciones;

namespace {

const QString kNoNumericos = QStringLiteral("Error: Coeficientes no numéricos");
const QString kImaginarias = QStringLiteral("Sólo hay soluciones imaginarias");
const QString kNoEcuacion = QStringLiteral("Error: No es una ecuación");

struct Window : EquationWindow<frmEcuacion> {
    // The result row as the user reads it, visible controls only:
    // "Raíz 1: 2 Raíz 2: 1"; "" when none shows.
    QString Results() const { return Shown({{"lblSol1", "txtSol1", "lblSol2", "txtSol2"}}); }
};

} // namespace

class EcuacionesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("Ecuaciones"); }

    // The results are hidden by the form itself; Tab passes over them.
    void opensReadyForTheCoefficients()
    {
        Window window;

        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        QVERIFY(QAccessible::queryAccessibleInterface(window.Box("txtSol1"))->state().invisible);
        QCOMPARE(TabOrder(window.form), (QStringList{"txtA", "txtB", "txtC", "cmdCalcular", "cmdBorrar", "cmdSalir",
                                                     "txtA"}));
    }

    // Roots with all their significant digits; the coefficients are disabled.
    void calcularShowsTheRoots_data()
    {
        AddCoefficientColumns();
        QTest::addColumn<QString>("results");
        QTest::newRow("two roots") << false << "1" << "-3" << "2" << "Raíz 1: 2 Raíz 2: 1";
        QTest::newRow("fifteen digits") << false << "1" << "0" << "-2" << "Raíz 1: 1,4142135623731 Raíz 2: -1,4142135623731";
        QTest::newRow("double root") << false << "2" << "-4" << "2" << "Raíz 1: 1 Raíz 2: 1";
        QTest::newRow("a < 0: the smaller root first") << false << "-1" << "0" << "4" << "Raíz 1: -2 Raíz 2: 2";
        QTest::newRow("first degree") << false << "0" << "2" << "-4" << "Raíz: 2";
        QTest::newRow("first degree, no minus on a zero root") << false << "0" << "3" << "0" << "Raíz: 0";
        // The coefficients are read as checked, with the regional rules.
        QTest::newRow("decimal comma read whole") << false << "0,5" << "-1,5" << "1" << "Raíz 1: 2 Raíz 2: 1";
        QTest::newRow("digit groups read whole") << false << "1" << "-1.001" << "1.000" << "Raíz 1: 1000 Raíz 2: 1";
        QTest::newRow("decimal period") << true << "0.5" << "-1.5" << "1" << "Raíz 1: 2 Raíz 2: 1";
        QTest::newRow("decimal period in the roots") << true << "1" << "0" << "-2" << "Raíz 1: 1.4142135623731 Raíz 2: -1.4142135623731";
    }

    void calcularShowsTheRoots() { EquationShowsTheRoots<Window>("disabled"); }

    // The shown roots stay editable: they are plain text boxes.
    void theRootsCanBeEdited()
    {
        Window window;
        window.Calcular("1", "-3", "2");

        Type(window.Box("txtSol1"), "7");

        QCOMPARE(window.Box("txtSol1")->text(), "7");
    }

    // Once the coefficients pass the check they are disabled, even when the
    // answer is a message; a failed check changes nothing.
    void calcularAnswersInAMessage_data()
    {
        AddCoefficientColumns();
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("coefficients");
        QTest::newRow("a empty") << false << "" << "1" << "1" << kNoNumericos << "editable";
        QTest::newRow("b not a number") << false << "1" << "abc" << "1" << kNoNumericos << "editable";
        QTest::newRow("c blanks only") << false << "1" << "1" << "  " << kNoNumericos << "editable";
        QTest::newRow("decimal period under a decimal comma") << false << "1.5" << "1" << "1" << kNoNumericos << "editable";
        QTest::newRow("decimal comma under a decimal period") << true << "1" << "1" << "1,5" << kNoNumericos << "editable";
        QTest::newRow("complex roots") << false << "1" << "1" << "1" << kImaginarias << "disabled";
        QTest::newRow("not an equation") << false << "0" << "0" << "7" << kNoEcuacion << "disabled";
        QTest::newRow("all zero") << false << "0" << "0" << "0" << kNoEcuacion << "disabled";
    }

    void calcularAnswersInAMessage() { EquationAnswersInAMessage<Window>(); }

    void calcularEndsTheProgramBeyondTheDoubleRange_data() { EquationBeyondTheDoubleRange_data(); }
    void calcularEndsTheProgramBeyondTheDoubleRange() { EquationBeyondTheDoubleRange<Window>(); }

    // With the coefficients disabled, "Calcular" solves the same equation again.
    void calcularAgainGivesTheSameAnswer()
    {
        Window window;
        window.Calcular("1", "1", "1");

        window.Press("cmdCalcular");

        QCOMPARE(window.session.messages, (QStringList{kImaginarias, kImaginarias}));
        QCOMPARE(window.Results(), QString());
    }

    // "Borrar" hides every result and gives back empty, enabled coefficients;
    // the captions follow each new result.
    void borrarReturnsToTheEntryState()
    {
        Window window;
        window.Calcular("1", "-3", "2");

        window.Press("cmdBorrar");
        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        for (const char* name : {"txtA", "txtB", "txtC"})
            QCOMPARE(window.Box(name)->text(), QString());

        window.Calcular("0", "2", "-4");
        QCOMPARE(window.Results(), "Raíz: 2");
        window.Press("cmdBorrar");
        window.Calcular("1", "-3", "2");
        QCOMPARE(window.Results(), "Raíz 1: 2 Raíz 2: 1");
        QCOMPARE(QAccessible::queryAccessibleInterface(window.Box("txtSol2"))->text(QAccessible::Name), "Raíz 2:");
    }
};

QTEST_MAIN(EcuacionesTest)
#include "ecuaciones_test.moc"
