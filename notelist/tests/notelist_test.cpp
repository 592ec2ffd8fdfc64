// SPDX-License-Identifier: MIT
// NoteList: the printed list of banknotes for a typed amount, the message
// for a text that is not a number, and the run-time errors.
#include "frmbilletes.h"

#include "outputarea.h"
#include "program.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

const QStringList kLista1888 = {"3 billetes de 500 €", "1 billete de 200 €", "1 billete de 100 €",
                                "1 billete de 50 €",   "1 billete de 20 €",  "1 billete de 10 €",
                                "1 billete de 5 €",    "3 € en moneda suelta"};

// A shown "Cálculo de billetes de euro" window that has listed 1888 €, so
// that each test sees whether the area was cleared.
struct Billetes {
    notelist::frmBilletes form;
    QLineEdit* txtEur = Find<QLineEdit>(form, "txtEur");
    OutputArea* pctRes = Find<OutputArea>(form, "pctRes");

    Billetes()
    {
        form.show();
        Calcular("1888");
    }

    // Types the amount and clicks "Calcular".
    void Calcular(const QString& euros)
    {
        Type(txtEur, euros);
        Click(Find<QPushButton>(form, "cmdCal"));
    }

    QStringList Lineas() const
    {
        const QString printed = pctRes->PrintedText();
        return printed.isEmpty() ? QStringList() : printed.split(u'\n');
    }
};

} // namespace

class NoteListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("NoteList"); }

    // Every value is listed alike, 5 € included: the singular for one note,
    // the count for more, nothing for none or a count below zero.
    void listsTheNotesThatOccur_data()
    {
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("1888") << "1888" << kLista1888;
        QTest::newRow("0 prints nothing") << "0" << QStringList();
        QTest::newRow("1") << "1" << QStringList{"1 € suelto"};
        QTest::newRow("4") << "4" << QStringList{"4 € en moneda suelta"};
        QTest::newRow("5 in the singular") << "5" << QStringList{"1 billete de 5 €"};
        QTest::newRow("15") << "15" << QStringList{"1 billete de 10 €", "1 billete de 5 €"};
        QTest::newRow("1000") << "1000" << QStringList{"2 billetes de 500 €"};
        QTest::newRow("12,5 rounds to 12") << "12,5" << QStringList{"1 billete de 10 €", "2 € en moneda suelta"};
        QTest::newRow("13,5 rounds to 14") << "13,5" << QStringList{"1 billete de 10 €", "4 € en moneda suelta"};
        QTest::newRow("largest amount")
            << "16383999"
            << QStringList{"32767 billetes de 500 €", "2 billetes de 200 €", "1 billete de 50 €",
                           "2 billetes de 20 €",      "1 billete de 5 €",    "4 € en moneda suelta"};
        QTest::newRow("-7 prints nothing") << "-7" << QStringList();
        QTest::newRow("-15 prints nothing") << "-15" << QStringList();
        QTest::newRow("-1888 prints nothing") << "-1888" << QStringList();
    }

    void listsTheNotesThatOccur()
    {
        QFETCH(QString, euros);
        QFETCH(QStringList, lineas);
        ScriptedSession session;
        Billetes billetes;

        billetes.Calcular(euros);

        QCOMPARE(billetes.Lineas(), lineas);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(!session.exitStatus);
    }

    void textThatIsNotANumberKeepsTheList_data()
    {
        QTest::addColumn<QString>("euros");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "mil";
        QTest::newRow("decimal period under a decimal comma") << "12.5";
    }

    void textThatIsNotANumberKeepsTheList()
    {
        QFETCH(QString, euros);
        ScriptedSession session;
        Billetes billetes;

        billetes.Calcular(euros);

        QCOMPARE(session.messages, QStringList{"El campo no contiene un valor numérico"});
        QCOMPARE(billetes.Lineas(), kLista1888);
        QVERIFY(!session.exitStatus);
    }

    // An amount beyond 32 bits fails before the area is cleared; one too
    // large for the 500 € count, after.
    void endsWithOverflow_data()
    {
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("500 € count beyond 16 bits") << "16384000" << QStringList();
        QTest::newRow("amount beyond 32 bits") << "3000000000" << kLista1888;
    }

    void endsWithOverflow()
    {
        QFETCH(QString, euros);
        QFETCH(QStringList, lineas);
        ScriptedSession session;
        Billetes billetes;

        billetes.Calcular(euros);

        QCOMPARE(session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        QCOMPARE(session.exitStatus, 1);
        QCOMPARE(billetes.Lineas(), lineas);
    }

    // The "Euros" label lies under the amount box, which is drawn over it and
    // takes its name from it.
    void amountBoxCoversItsLabel()
    {
        Billetes billetes;
        const QLabel* lblEuros = Find<QLabel>(billetes.form, "lblEuros");

        QVERIFY(billetes.txtEur->geometry().contains(lblEuros->geometry()));
        QCOMPARE(billetes.form.childAt(lblEuros->geometry().center()), billetes.txtEur);
        QCOMPARE(QAccessible::queryAccessibleInterface(billetes.txtEur)->text(QAccessible::Name), "Euros");
    }

    void tabOrder()
    {
        ScriptedSession session;
        Billetes billetes;
        QCOMPARE(TabOrder(billetes.form), (QStringList{"txtEur", "cmdCal", "cmdSalir", "pctRes", "txtEur"}));
    }
};

QTEST_MAIN(NoteListTest)
#include "notelist_test.moc"
