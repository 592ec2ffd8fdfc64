// SPDX-License-Identifier: MIT
#include "ecuacion.h"
#include "frmecuacion.h"

#include "equationwindow.h"
#include "program.h"
#include "regionalsettings.h"
#include "taborder.h"

#include <QAccessible>
#include <QtTest>

#include <cmath>

using namespace rootfinder;

namespace {

// These texts must match the form's messages character for character, since rows compare the whole
// message.
const QString kNoNumericos = QStringLiteral("Error: Coeficientes no numéricos");
const QString kNoEcuacion = QStringLiteral("Error: No es una ecuación");

// EquationWindow supplies the form, the session and the Box, Press, Calcular and Coefficients
// helpers used below; only Results is defined here.
struct Window : EquationWindow<frmEcuacion> {
    // The two result rows as the user reads them, visible controls only:
    // "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i"; "" when none shows.
    QString Results() const
    {
        // Each inner list is one result row, with its controls in reading order from left to
        // right.
        return Shown({{"lblSol1", "txtSol1", "lblMas1", "txtIma1", "lblIma1"},
                      {"lblSol2", "txtSol2", "lblMas2", "txtIma2", "lblIma2"}});
    }
};

QString AccessibleName(QWidget* control)
{
    // This reads the Name that assistive tools receive for the control.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class RootFinderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("RootFinder"); }

    // ResolverEcuacion ------------------------------------------------------

    // The results that a kind does not name keep the value they came in with.
    void resolverEcuacion_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("sol1");
        QTest::addColumn<double>("sol2");
        QTest::addColumn<double>("ima1");
        QTest::addColumn<double>("ima2");
        // 99 is a marker value: any result still at 99 shows that ResolverEcuacion did not write
        // it for that kind.
        const double kept = 99;
        const double halfRoot3 = std::sqrt(3.0) / 2;
        // With a = 1, b = -3 and c = 2, d = 9 - 8 = 1, so sol1 = (3 + 1) / 2 = 2 and sol2 = (3 -
        // 1) / 2 = 1.
        QTest::newRow("two real roots, the +√d one first") << 1.0 << -3.0 << 2.0 << 1 << 2.0 << 1.0 << kept << kept;
        QTest::newRow("double root") << 1.0 << 2.0 << 1.0 << 1 << -1.0 << -1.0 << kept << kept;
        // Here d = 0 + 4 = 4 and 2a = -2, so sol1 = (0 + 2) / -2 = -1 and sol2 = (0 - 2) / -2 = 1.
        // The +√d root comes out smaller.
        QTest::newRow("a < 0: the smaller root first") << -1.0 << 0.0 << 1.0 << 1 << -1.0 << 1.0 << kept << kept;
        QTest::newRow("complex") << 1.0 << 2.0 << 5.0 << 2 << -1.0 << -1.0 << 2.0 << -2.0;
        // Here d = 4 - 20 = -16 and 2a = -2, so sol1 = -2 / -2 = 1 and ima1 = 4 / -2 = -2.
        QTest::newRow("complex, a < 0: first imaginary part negative")
            << -1.0 << 2.0 << -5.0 << 2 << 1.0 << 1.0 << -2.0 << 2.0;
        // For 1, 1, 1, d = 1 - 4 = -3, so the real part is -1/2 and the imaginary parts are ±√3/2.
        QTest::newRow("complex, irrational") << 1.0 << 1.0 << 1.0 << 2 << -0.5 << -0.5 << halfRoot3 << -halfRoot3;
        QTest::newRow("first degree") << 0.0 << 2.0 << -4.0 << 3 << 2.0 << kept << kept << kept;
        QTest::newRow("not an equation") << 0.0 << 0.0 << 5.0 << 4 << kept << kept << kept << kept;
        // Zero a and b give tipo 4 whatever c is, and no other result is written.
        QTest::newRow("not an equation, all zero") << 0.0 << 0.0 << 0.0 << 4 << kept << kept << kept << kept;
    }

    void resolverEcuacion()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        // Each result starts at 99, matching kept in the data rows.
        double sol1 = 99, sol2 = 99, ima1 = 99, ima2 = 99;
        Int16 tipo = 0;

        ResolverEcuacion(a, b, c, sol1, sol2, ima1, ima2, tipo);

        QTEST(int(tipo.value()), "tipo");
        QTEST(sol1, "sol1");
        QTEST(sol2, "sol2");
        QTEST(ima1, "ima1");
        QTEST(ima2, "ima2");
    }

    // The window -------------------------------------------------------------

    void opensReadyForTheCoefficients()
    {
        Window window;

        // An empty string means no result control is visible when the window opens.
        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        for (const char* name : {"txtSol1", "txtSol2", "txtIma1", "txtIma2"}) {
            QVERIFY(window.Box(name)->isReadOnly());
            // The boxes must be invisible to assistive tools too, not only on screen.
            QVERIFY(QAccessible::queryAccessibleInterface(window.Box(name))->state().invisible);
        }
        // txtA has the focus when the window opens.
        QCOMPARE(TabOrder(window.form), (QStringList{"txtA", "txtB", "txtC", "cmdCalcular", "cmdBorrar", "cmdSalir",
                                                     "txtA"}));
    }

    // Results with two decimals; while one shows, the coefficients are
    // read-only and keep their texts.
    void calcularShowsTheRoots_data()
    {
        // This adds the decimalPeriod flag and the three coefficient text columns that the shared
        // checks read.
        AddCoefficientColumns();
        QTest::addColumn<QString>("results");
        QTest::newRow("two real roots") << false << "1" << "-3" << "2" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        QTest::newRow("double root") << false << "1" << "2" << "1" << "Raíz 1: -1,00 / Raíz 2: -1,00";
        QTest::newRow("a < 0") << false << "-1" << "0" << "1" << "Raíz 1: -1,00 / Raíz 2: 1,00";
        QTest::newRow("complex: + stays before a negative part")
            << false << "1" << "2" << "5" << "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i";
        QTest::newRow("complex, a < 0") << false << "-1" << "2" << "-5" << "Raíz 1: 1,00 + -2,00 i / Raíz 2: 1,00 + 2,00 i";
        QTest::newRow("complex, rounded") << false << "1" << "1" << "1" << "Raíz 1: -0,50 + 0,87 i / Raíz 2: -0,50 + -0,87 i";
        // -b is -0 here, yet the real part must show as 0,00 without a sign.
        QTest::newRow("complex, b = 0: no minus on the zero real part")
            << false << "1" << "0" << "4" << "Raíz 1: 0,00 + 2,00 i / Raíz 2: 0,00 + -2,00 i";
        QTest::newRow("first degree") << false << "0" << "2" << "-4" << "Raíz: 2,00";
        QTest::newRow("blanks and signs") << false << " +1 " << "-3 " << " 2" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        // The coefficients are read as checked, with the regional rules.
        QTest::newRow("decimal comma read whole") << false << "0,5" << "-1,5" << "1" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        // Under a decimal comma the period groups digits, so a = 1000 and c = -1000000. That gives
        // X² = 1000 and X = ±31,62.
        QTest::newRow("digit groups read whole")
            << false << "1.000" << "0" << "-1.000.000" << "Raíz 1: 31,62 / Raíz 2: -31,62";
        QTest::newRow("decimal period") << true << "0.5" << "-1.5" << "1" << "Raíz 1: 2.00 / Raíz 2: 1.00";
        QTest::newRow("decimal period, complex")
            << true << "1" << "1" << "1" << "Raíz 1: -0.50 + 0.87 i / Raíz 2: -0.50 + -0.87 i";
    }

    // The argument is the coefficient state expected once a result shows.
    void calcularShowsTheRoots() { EquationShowsTheRoots<Window>("read-only"); }

    // A message changes nothing: no result shows, the coefficients stay
    // editable with what was typed.
    void calcularAnswersInAMessage_data()
    {
        AddCoefficientColumns();
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("coefficients");
        const QString editable = QStringLiteral("editable");
        // Each row either fails the numeric check or reaches tipo 4. In both cases only the
        // message appears.
        QTest::newRow("a empty") << false << "" << "1" << "1" << kNoNumericos << editable;
        QTest::newRow("b not a number") << false << "1" << "abc" << "1" << kNoNumericos << editable;
        QTest::newRow("c blanks only") << false << "1" << "1" << "  " << kNoNumericos << editable;
        QTest::newRow("decimal period under a decimal comma")
            << false << "1.5" << "1" << "1" << kNoNumericos << editable;
        QTest::newRow("decimal comma under a decimal period")
            << true << "1" << "1,5" << "1" << kNoNumericos << editable;
        QTest::newRow("a and b zero") << false << "0" << "0" << "5" << kNoEcuacion << editable;
        QTest::newRow("all zero") << false << "0" << "0" << "0" << kNoEcuacion << editable;
    }

    void calcularAnswersInAMessage() { EquationAnswersInAMessage<Window>(); }

    void calcularEndsTheProgramBeyondTheDoubleRange_data() { EquationBeyondTheDoubleRange_data(); }
    // Per the contract in ResolverEcuacion, a value beyond the double range is the overflow error,
    // and it ends the program.
    void calcularEndsTheProgramBeyondTheDoubleRange() { EquationBeyondTheDoubleRange<Window>(); }

    // The coefficients cannot change, so a second click shows the same.
    void calcularAgainShowsTheSameResult()
    {
        Window window;
        window.Calcular("1", "2", "5");

        // The coefficients are read-only after the first result, so this second press solves the
        // same equation again.
        window.Press("cmdCalcular");

        QCOMPARE(window.Results(), "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i");
        // The repeated click raises no message.
        QVERIFY(window.session.messages.isEmpty());
    }

    void tabReachesTheShownResults()
    {
        Window window;
        window.Calcular("1", "2", "5");

        // The visible result boxes join the tab chain after cmdSalir, with each root's real part
        // before its imaginary part.
        QCOMPARE(TabOrder(window.form, "txtA"), (QStringList{"txtA", "txtB", "txtC", "cmdCalcular", "cmdBorrar",
                                                             "cmdSalir", "txtSol1", "txtIma1", "txtSol2", "txtIma2",
                                                             "txtA"}));
    }

    // Each change of kind goes through "Borrar", which hides every result and
    // gives back empty, editable coefficients; the captions follow the kind.
    void borrarReturnsToTheEntryState()
    {
        Window window;
        window.Calcular("1", "2", "5");

        window.Press("cmdBorrar");
        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        for (const char* name : {"txtA", "txtB", "txtC"})
            QCOMPARE(window.Box(name)->text(), QString());
        // Borrar unlocks only the coefficients; the result boxes stay read-only.
        QVERIFY(window.Box("txtSol1")->isReadOnly());

        // A first-degree result after a complex one shows only "Raíz:", so no imaginary control is
        // left over from the earlier result.
        window.Calcular("0", "2", "-4");
        QCOMPARE(window.Results(), "Raíz: 2,00");
        window.Press("cmdBorrar");
        window.Calcular("1", "-3", "2");
        QCOMPARE(window.Results(), "Raíz 1: 2,00 / Raíz 2: 1,00");
    }

    // Screen readers name each result box by the label before it.
    void screenReadersNameTheBoxes()
    {
        Window window;
        QCOMPARE(AccessibleName(window.Box("txtA")), "Coeficiente a");
        QCOMPARE(AccessibleName(window.Box("txtC")), "Coeficiente c");

        window.Calcular("0", "2", "-4");
        // The accessible name follows the caption that the Mostrar methods write, so it changes
        // from "Raíz:" to "Raíz 1:" once two roots show.
        QCOMPARE(AccessibleName(window.Box("txtSol1")), "Raíz:");
        window.Press("cmdBorrar");
        window.Calcular("1", "2", "5");
        QCOMPARE(AccessibleName(window.Box("txtSol1")), "Raíz 1:");
        QCOMPARE(AccessibleName(window.Box("txtIma2")), "Parte imaginaria 2");
    }
};

QTEST_MAIN(RootFinderTest)
#include "rootfinder_test.moc"
