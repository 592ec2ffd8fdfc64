// SPDX-License-Identifier: MIT
#include "ecuacion.h"
#include "frmecuacion.h"

#include "program.h"
#include "runtimeerror.h"
#include "scriptedsession.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include <cmath>

using namespace rootfinder;

namespace {

const QString kNoNumericos = QStringLiteral("Error: Coeficientes no numéricos");
const QString kNoEcuacion = QStringLiteral("Error: No es una ecuación");

void UseDecimalPeriod() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

// The window as the program opens it: loaded, then shown, with a scripted
// desktop behind it.
struct Window {
    ScriptedSession session;
    frmEcuacion form;

    Window()
    {
        RunHandler(form, [this] { form.Form_Load(); });
        form.show();
    }

    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(form, name); }
    void Press(const QString& button) { Click(Find<QPushButton>(form, button)); }

    void Calcular(const QString& a, const QString& b, const QString& c)
    {
        Type(Box("txtA"), a);
        Type(Box("txtB"), b);
        Type(Box("txtC"), c);
        Press("cmdCalcular");
    }

    // The two result rows as the user reads them, visible controls only:
    // "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i"; "" when none shows.
    QString Results() const
    {
        QStringList rows;
        for (const char* row : {"1", "2"}) {
            QStringList shown;
            for (const char* name : {"lblSol", "txtSol", "lblMas", "txtIma", "lblIma"}) {
                const QWidget* control = Find<QWidget>(form, QString(name) + row);
                if (!control->isVisible())
                    continue;
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    shown << label->text();
                else
                    shown << qobject_cast<const QLineEdit*>(control)->text();
            }
            if (!shown.isEmpty())
                rows << shown.join(' ');
        }
        return rows.join(QStringLiteral(" / "));
    }

    // "editable", "read-only" or "disabled" when all three coefficient boxes
    // agree, else "mixed".
    QString Coefficients() const
    {
        QStringList states;
        for (const char* name : {"txtA", "txtB", "txtC"}) {
            const QLineEdit* box = Box(name);
            states << (!box->isEnabled() ? "disabled" : box->isReadOnly() ? "read-only" : "editable");
        }
        states.removeDuplicates();
        return states.size() == 1 ? states.first() : QStringLiteral("mixed");
    }

    // Where Tab takes the focus, from the first box round to it again.
    QStringList TabOrder() const
    {
        QWidget* start = Box("txtA");
        start->setFocus();
        QStringList order;
        do {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != start && order.size() < 20);
        return order;
    }
};

QString AccessibleName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class RootFinderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("RootFinder"); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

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
        const double kept = 99;
        const double halfRoot3 = std::sqrt(3.0) / 2;
        QTest::newRow("two real roots, the +√d one first") << 1.0 << -3.0 << 2.0 << 1 << 2.0 << 1.0 << kept << kept;
        QTest::newRow("double root") << 1.0 << 2.0 << 1.0 << 1 << -1.0 << -1.0 << kept << kept;
        QTest::newRow("a < 0: the smaller root first") << -1.0 << 0.0 << 1.0 << 1 << -1.0 << 1.0 << kept << kept;
        QTest::newRow("complex") << 1.0 << 2.0 << 5.0 << 2 << -1.0 << -1.0 << 2.0 << -2.0;
        QTest::newRow("complex, a < 0: first imaginary part negative")
            << -1.0 << 2.0 << -5.0 << 2 << 1.0 << 1.0 << -2.0 << 2.0;
        QTest::newRow("complex, irrational") << 1.0 << 1.0 << 1.0 << 2 << -0.5 << -0.5 << halfRoot3 << -halfRoot3;
        QTest::newRow("first degree") << 0.0 << 2.0 << -4.0 << 3 << 2.0 << kept << kept << kept;
        QTest::newRow("not an equation") << 0.0 << 0.0 << 5.0 << 4 << kept << kept << kept << kept;
        QTest::newRow("not an equation, all zero") << 0.0 << 0.0 << 0.0 << 4 << kept << kept << kept << kept;
    }

    void resolverEcuacion()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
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
        QVERIFY(QTest::qWaitForWindowActive(&window.form));

        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        QCOMPARE(QApplication::focusWidget(), window.Box("txtA"));
        for (const char* name : {"txtSol1", "txtSol2", "txtIma1", "txtIma2"}) {
            QVERIFY(window.Box(name)->isReadOnly());
            QVERIFY(QAccessible::queryAccessibleInterface(window.Box(name))->state().invisible);
        }
        QCOMPARE(window.TabOrder(), (QStringList{"txtA", "txtB", "txtC", "cmdCalcular", "cmdBorrar", "cmdSalir"}));
    }

    // Results with two decimals; while one shows, the coefficients are
    // read-only and keep their texts.
    void calcularShowsTheRoots_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("results");
        QTest::newRow("two real roots") << false << "1" << "-3" << "2" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        QTest::newRow("double root") << false << "1" << "2" << "1" << "Raíz 1: -1,00 / Raíz 2: -1,00";
        QTest::newRow("a < 0") << false << "-1" << "0" << "1" << "Raíz 1: -1,00 / Raíz 2: 1,00";
        QTest::newRow("complex: + stays before a negative part")
            << false << "1" << "2" << "5" << "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i";
        QTest::newRow("complex, a < 0") << false << "-1" << "2" << "-5" << "Raíz 1: 1,00 + -2,00 i / Raíz 2: 1,00 + 2,00 i";
        QTest::newRow("complex, rounded") << false << "1" << "1" << "1" << "Raíz 1: -0,50 + 0,87 i / Raíz 2: -0,50 + -0,87 i";
        QTest::newRow("complex, b = 0: no minus on the zero real part")
            << false << "1" << "0" << "4" << "Raíz 1: 0,00 + 2,00 i / Raíz 2: 0,00 + -2,00 i";
        QTest::newRow("first degree") << false << "0" << "2" << "-4" << "Raíz: 2,00";
        QTest::newRow("blanks and signs") << false << " +1 " << "-3 " << " 2" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        // The coefficients are read as checked, with the regional rules.
        QTest::newRow("decimal comma read whole") << false << "0,5" << "-1,5" << "1" << "Raíz 1: 2,00 / Raíz 2: 1,00";
        QTest::newRow("digit groups read whole")
            << false << "1.000" << "0" << "-1.000.000" << "Raíz 1: 31,62 / Raíz 2: -31,62";
        QTest::newRow("decimal period") << true << "0.5" << "-1.5" << "1" << "Raíz 1: 2.00 / Raíz 2: 1.00";
        QTest::newRow("decimal period, complex")
            << true << "1" << "1" << "1" << "Raíz 1: -0.50 + 0.87 i / Raíz 2: -0.50 + -0.87 i";
    }

    void calcularShowsTheRoots()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        if (decimalPeriod)
            UseDecimalPeriod();
        Window window;

        window.Calcular(a, b, c);

        QTEST(window.Results(), "results");
        QCOMPARE(window.Coefficients(), "read-only");
        QCOMPARE(window.Box("txtA")->text(), a);
        QCOMPARE(window.Box("txtC")->text(), c);
        QVERIFY(window.session.messages.isEmpty());
        QVERIFY(!window.session.exitStatus);
    }

    // A message changes nothing: no result shows, the coefficients stay
    // editable with what was typed.
    void calcularAnswersInAMessage_data()
    {
        QTest::addColumn<bool>("decimalPeriod");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("a empty") << false << "" << "1" << "1" << kNoNumericos;
        QTest::newRow("b not a number") << false << "1" << "abc" << "1" << kNoNumericos;
        QTest::newRow("c blanks only") << false << "1" << "1" << "  " << kNoNumericos;
        QTest::newRow("decimal period under a decimal comma") << false << "1.5" << "1" << "1" << kNoNumericos;
        QTest::newRow("decimal comma under a decimal period") << true << "1" << "1,5" << "1" << kNoNumericos;
        QTest::newRow("a and b zero") << false << "0" << "0" << "5" << kNoEcuacion;
        QTest::newRow("all zero") << false << "0" << "0" << "0" << kNoEcuacion;
    }

    void calcularAnswersInAMessage()
    {
        QFETCH(bool, decimalPeriod);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, message);
        if (decimalPeriod)
            UseDecimalPeriod();
        Window window;

        window.Calcular(a, b, c);

        QCOMPARE(window.session.messages, QStringList{message});
        QCOMPARE(window.Results(), QString());
        QCOMPARE(window.Coefficients(), "editable");
        QCOMPARE(window.Box("txtB")->text(), b);
        QVERIFY(!window.session.exitStatus);
    }

    void calcularEndsTheProgramBeyondTheDoubleRange_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("b²") << "1" << "1e200" << "0";
        QTest::newRow("4a") << "1e308" << "0" << "1";
        QTest::newRow("4ac") << "1e200" << "0" << "1e200";
        QTest::newRow("a real root") << "1e-300" << "1e10" << "1e10";
        QTest::newRow("the first-degree root") << "0" << "1e-300" << "1e300";
    }

    void calcularEndsTheProgramBeyondTheDoubleRange()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Window window;

        window.Calcular(a, b, c);

        QCOMPARE(window.session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        QCOMPARE(window.session.exitStatus, 1);
    }

    // The coefficients cannot change, so a second click shows the same.
    void calcularAgainShowsTheSameResult()
    {
        Window window;
        window.Calcular("1", "2", "5");

        window.Press("cmdCalcular");

        QCOMPARE(window.Results(), "Raíz 1: -1,00 + 2,00 i / Raíz 2: -1,00 + -2,00 i");
        QVERIFY(window.session.messages.isEmpty());
    }

    void tabReachesTheShownResults()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        window.Calcular("1", "2", "5");

        QCOMPARE(window.TabOrder(), (QStringList{"txtA", "txtB", "txtC", "cmdCalcular", "cmdBorrar", "cmdSalir",
                                                 "txtSol1", "txtIma1", "txtSol2", "txtIma2"}));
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
        QVERIFY(window.Box("txtSol1")->isReadOnly());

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
        QCOMPARE(AccessibleName(window.Box("txtSol1")), "Raíz:");
        window.Press("cmdBorrar");
        window.Calcular("1", "2", "5");
        QCOMPARE(AccessibleName(window.Box("txtSol1")), "Raíz 1:");
        QCOMPARE(AccessibleName(window.Box("txtIma2")), "Parte imaginaria 2");
    }
};

QTEST_MAIN(RootFinderTest)
#include "rootfinder_test.moc"
