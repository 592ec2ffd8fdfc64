// SPDX-License-Identifier: MIT
// Billetes: the breakdown of a typed amount into the eight boxes, and the
// run-time errors that end the program before any box changes.
#include "frmbilletes.h"

#include "program.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QtTest>

namespace {

const QStringList kCajas = {"txtB500", "txtB200", "txtB100", "txtB50", "txtB20", "txtB10", "txtB5", "txtSue"};

// A shown "Cálculo de billetes de euro" window.
struct Billetes {
    billetes::frmBilletes form;

    Billetes() { form.show(); }

    // Types the amount and clicks "Calcular".
    void Calcular(const QString& euros)
    {
        Type(Find<QLineEdit>(form, "txtEur"), euros);
        Click(Find<QPushButton>(form, "cmdCal"));
    }

    // The texts of the eight result boxes, 500 € first, loose euros last.
    QStringList Cajas() const
    {
        QStringList textos;
        for (const QString& caja : kCajas)
            textos << Find<QLineEdit>(form, caja)->text();
        return textos;
    }
};

} // namespace

class BilletesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("Billetes"); }

    // Each amount follows a first one (1888) that fills every box, so every
    // box is seen to be written again.
    void breakdownIntoTheBoxes_data()
    {
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("1888") << "1888" << QStringList{"3", "1", "1", "1", "1", "1", "1", "3"};
        QTest::newRow("0 writes zeros") << "0" << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("4 only loose") << "4" << QStringList{"0", "0", "0", "0", "0", "0", "0", "4"};
        QTest::newRow("5 one note of 5") << "5" << QStringList{"0", "0", "0", "0", "0", "0", "1", "0"};
        QTest::newRow("12,5 rounds to 12") << "12,5" << QStringList{"0", "0", "0", "0", "0", "1", "0", "2"};
        QTest::newRow("13,5 rounds to 14") << "13,5" << QStringList{"0", "0", "0", "0", "0", "1", "0", "4"};
        QTest::newRow("digit groups") << " 1.000 " << QStringList{"2", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("largest amount") << "16383999" << QStringList{"32767", "2", "0", "1", "2", "0", "1", "4"};
        QTest::newRow("negative amount")
            << "-1888" << QStringList{"-3", "-1", "-1", "-1", "-1", "-1", "-1", "-3"};
    }

    void breakdownIntoTheBoxes()
    {
        QFETCH(QString, euros);
        QFETCH(QStringList, cajas);
        ScriptedSession session;
        Billetes billetes;
        billetes.Calcular("1888");

        billetes.Calcular(euros);

        QCOMPARE(billetes.Cajas(), cajas);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    // Nothing is checked: the run-time error ends the program and no box
    // changes, not even when only the 500 € count fails.
    void endsWithRunTimeError_data()
    {
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QString>("error");
        const QString overflow = RunTimeError(ErrorKind::Overflow).message();
        const QString notANumber = RunTimeError(ErrorKind::TypeMismatch).message();
        QTest::newRow("500 € count beyond 16 bits") << "16384000" << overflow;
        QTest::newRow("amount beyond 32 bits") << "3000000000" << overflow;
        QTest::newRow("empty") << "" << notANumber;
        QTest::newRow("not a number") << "mil" << notANumber;
        QTest::newRow("decimal period under a decimal comma") << "12.5" << notANumber;
    }

    void endsWithRunTimeError()
    {
        QFETCH(QString, euros);
        QFETCH(QString, error);
        ScriptedSession session;
        Billetes billetes;
        billetes.Calcular("1888");

        billetes.Calcular(euros);

        QCOMPARE(session.messages, QStringList{error});
        QCOMPARE(session.exitStatus, 1);
        QCOMPARE(billetes.Cajas(), (QStringList{"3", "1", "1", "1", "1", "1", "1", "3"}));
    }

    // A screen reader names each count box by the value beside it.
    void eachBoxIsNamedByItsLabel()
    {
        Billetes billetes;
        const QStringList labels = {"de 500 €", "de 200 €", "de 100 €", "de 50 €",
                                    "de 20 €",  "de 10 €",  "de 5 €",   "€ sueltos"};
        QStringList names;
        for (const QString& caja : kCajas)
            names << QAccessible::queryAccessibleInterface(Find<QLineEdit>(billetes.form, caja))->text(QAccessible::Name);
        QCOMPARE(names, labels);
    }

    // The amount has the focus at the start; the disabled boxes are skipped.
    void tabOrder()
    {
        ScriptedSession session;
        Billetes billetes;
        QCOMPARE(TabOrder(billetes.form), (QStringList{"txtEur", "cmdCal", "cmdSalir", "txtEur"}));
    }
};

QTEST_MAIN(BilletesTest)
#include "billetes_test.moc"
