// SPDX-License-Identifier: MIT
#include "form1.h"

#include "program.h"
#include "scriptedsession.h"

#include <QtTest>

// Each test builds its own session before its window, so the session is in place when the form is
// clicked.
class SaludoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("Saludo"); }

    void greetsByTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("a name") << "Ana" << "Hola Ana";
        QTest::newRow("accents and blanks inside") << "María José" << "Hola María José";
        // Blanks around the name are not trimmed: the blank after Hola plus two leading blanks
        // gives three.
        QTest::newRow("blanks around are kept") << "  Luis " << "Hola   Luis ";
        QTest::newRow("accepted empty") << "" << "Hola ";
    }

    void greetsByTheNameAsTyped()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        ScriptedSession session;
        saludo::Form1 form;
        form.show();
        // The answer is queued before the click so the prompt finds it.
        session.Answer(nombre);

        Click(Find<QPushButton>(form, "cmdSaludo"));

        QCOMPARE(session.prompts, QStringList{"Introduce tu nombre"});
        QCOMPARE(session.messages, QStringList{mensaje});
    }

    void cancelGreetsWithNoName()
    {
        ScriptedSession session;
        saludo::Form1 form;
        form.show();
        // A cancelled prompt still greets, with nothing after Hola, and does not end the program.
        session.Cancel();

        Click(Find<QPushButton>(form, "cmdSaludo"));

        QCOMPARE(session.messages, QStringList{"Hola "});
        QVERIFY(!session.exitStatus);
    }
};

QTEST_MAIN(SaludoTest)
#include "saludo_test.moc"
