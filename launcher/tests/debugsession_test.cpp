// SPDX-License-Identifier: MIT
// The step-through engine on real programs under gdb, without the step
// view: each program is worked from inside by the preloaded step driver
// (tests/stepdriver.cpp), and every session must leave no process behind.
#include "steprun.h"

#include <QTemporaryDir>

using namespace launcher;
using namespace steprun;

class DebugSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<StepStop>(); }

    // Suma's handler pauses on its first line with nothing read yet, then
    // each step reads one operand, and the sum is marked as it is made;
    // Entrar on lines that only call the frame and Qt stays in the handler.
    void sumaHandlerSeesItsOperandsAndTheSum()
    {
        Run run(QStringLiteral("suma"), QStringLiteral("txtOp1=30;txtOp2=12;cmdSum"));
        run.session.Start();
        StepStop stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("cmdSum_Click"));
        QCOMPARE(stop.source, QStringLiteral("suma/frmsuma.cpp"));
        QCOMPARE(stop.line, 24);
        QCOMPARE(stop.variables.size(), 3);
        for (const StepVariable& variable : stop.variables)
            QCOMPARE(variable.value, QStringLiteral("sin valor"));
        run.session.StepIn(); // the frame's conversion and Qt's text() are not entered
        stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("cmdSum_Click"));
        QCOMPARE(stop.line, 25);
        QCOMPARE(ValueOf(stop, "op1"), QStringLiteral("30"));
        QCOMPARE(ValueOf(stop, "op2"), QStringLiteral("sin valor"));
        QCOMPARE(Changed(stop), QStringList{"op1"});
        run.Next();
        run.session.StepIn(); // nor the checked sum's operator
        stop = run.Pause();
        QCOMPARE(stop.line, 27);
        QCOMPARE(ValueOf(stop, "op2"), QStringLiteral("12"));
        QCOMPARE(ValueOf(stop, "res"), QStringLiteral("42"));
        QCOMPARE(Changed(stop), QStringList{"res"});

        // Continuar: the handler ends and the program waits for the student.
        QSignalSpy resumed(&run.session, &DebugSession::Resumed);
        run.session.Continue();
        QCOMPARE(resumed.size(), 1);
        QVERIFY(!run.session.IsPaused());
        QTest::qWait(300);
        QVERIFY(run.paused.isEmpty());
        run.EndAndCheck();
    }

    // Entrar stops in the program's own routine with its parameter, and
    // Salir de la rutina comes back to the handler's line.
    void idLetterStepsIntoDigitos()
    {
        Run run(QStringLiteral("idletter"), QStringLiteral("txtDni=12345678;txtLetra=Z;Command2"));
        run.session.Start();
        StepStop stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("Command2_Click"));
        while (stop.line < 36) // to "if (!Digitos(dni))"
            stop = run.Next();
        QCOMPARE(stop.line, 36);
        QCOMPARE(ValueOf(stop, "dni"), QStringLiteral("\"12345678\""));
        run.session.StepIn();
        stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("Digitos"));
        QCOMPARE(stop.source, QStringLiteral("idletter/dni.cpp"));
        QCOMPARE(stop.line, 10);
        QCOMPARE(ValueOf(stop, "str"), QStringLiteral("\"12345678\""));
        QCOMPARE(ValueOf(stop, "resultado"), QStringLiteral("sin valor"));
        stop = run.Next();
        QCOMPARE(ValueOf(stop, "resultado"), QStringLiteral("Verdadero"));
        run.session.StepOut();
        stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("Command2_Click"));
        QCOMPARE(stop.line, 36);
        QCOMPARE(ValueOf(stop, "dni"), QStringLiteral("\"12345678\""));
        run.EndAndCheck();
    }

    // CountLoops' first exercise with a count of 3: the prompt is answered
    // while the step runs, each pass stops on the loop's lines in order, and
    // the counter goes 1, 2, 3 (the for line stops before its step runs).
    void countLoopsCounterGoesOneTwoThree()
    {
        Run run(QStringLiteral("countloops"), QStringLiteral("cmdEj1"), QStringLiteral("3"));
        run.session.Start();
        StepStop stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("cmdEj1_Click"));
        const int first = stop.line; // "const Int16 n = ...": the loop's lines follow it
        QList<int> lines{0};
        QStringList counter;
        while (stop.line != first + 4 && lines.size() < 20) {
            stop = run.Next();
            lines << stop.line - first;
            const QString i = ValueOf(stop, "i");
            if (!i.startsWith(u'(') && (counter.isEmpty() || counter.last() != i))
                counter << i;
        }
        QCOMPARE(ValueOf(stop, "n"), QStringLiteral("3"));
        QCOMPARE(lines, (QList<int>{0, 1, 2, 3, 2, 3, 2, 3, 2, 4}));
        QCOMPARE(counter, (QStringList{"sin valor", "1", "2", "3"}));
        run.EndAndCheck();
    }

    // An array of doubles is shown with its bounds and its elements, each
    // written with the regional decimal mark, as the program writes them.
    void arrayDrillShowsTheMarks()
    {
        Run run(QStringLiteral("arraydrill"), QStringLiteral("cmd1"));
        run.session.Start();
        run.Pause();
        run.session.StepIn();
        StepStop stop = run.Pause();
        QCOMPARE(stop.function, QStringLiteral("PrintMarksAndFigure"));
        QCOMPARE(ValueOf(stop, "count"), QStringLiteral("20"));
        QCOMPARE(ValueOf(stop, "label"), QStringLiteral("\"Mínima: \""));
        QCOMPARE(ValueOf(stop, "notas"), QStringLiteral("sin valor"));
        while (stop.line < 35) // past IniVectorNotas(notas)
            stop = run.Next();
        const QString marks = ValueOf(stop, "notas");
        QVERIFY2(QRegularExpression("^\\(1 a 20\\): (\\d+(,\\d+)?; ){19}\\d+(,\\d+)?$").match(marks).hasMatch(), qPrintable(marks));
        QVERIFY2(marks.contains(u','), qPrintable(marks));
        run.EndAndCheck();
    }

    // A step that overflows: the line that raised it is reported with the
    // frame's message and the overflow explained with its values, then the
    // program shows its message box and ends.
    void overflowMarksItsLine()
    {
        Run run(QStringLiteral("suma"), QStringLiteral("txtOp1=30000;txtOp2=30000;cmdSum"));
        QSignalSpy error(&run.session, &DebugSession::RuntimeError);
        run.session.Start();
        run.Pause();
        run.Next();
        run.Next();
        run.session.Next();
        QVERIFY(error.wait(10000));
        const StepStop where = error.at(0).at(0).value<StepStop>();
        QCOMPARE(where.source, QStringLiteral("suma/frmsuma.cpp"));
        QCOMPARE(where.line, 26);
        QCOMPARE(ValueOf(where, "op2"), QStringLiteral("30000"));
        QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("Error de ejecución: desbordamiento"));
        QCOMPARE(error.at(0).at(2).toString(), QStringLiteral("const Int16 res = op1 + op2: 30000 + 30000 = 60000, "
                                                              "que no cabe en un Int16 (de -32768 a 32767)."));
        QVERIFY(run.ended.wait(10000));
        QCOMPARE(run.ended.at(0).at(0).toInt(), 1);
        run.EndAndCheck();
    }

    // Seguir: each handler is reported as it starts, without pausing; the
    // program's "Salir" ends the run.
    void followingReportsHandlersWithoutPausing()
    {
        Run run(QStringLiteral("suma"), QStringLiteral("cmdBorrar;cmdSalir"));
        QSignalSpy started(&run.session, &DebugSession::HandlerStarted);
        run.session.SetFollowing(true);
        run.session.Start();
        QVERIFY(run.ended.wait(10000));
        QCOMPARE(started.size(), 2);
        QCOMPARE(started.at(0).at(0).value<StepStop>().function, QStringLiteral("cmdBorrar_Click"));
        QCOMPARE(started.at(1).at(0).value<StepStop>().function, QStringLiteral("cmdSalir_Click"));
        QVERIFY(run.paused.isEmpty());
        QCOMPARE(run.ended.at(0).at(0).toInt(), 0);
    }

    // A program without its debugging information (the package's debug
    // files not installed): one Spanish sentence, and nothing left running.
    void strippedProgramStepsAreUnavailable()
    {
        QTemporaryDir folder;
        const QString stripped = folder.filePath(QStringLiteral("suma"));
        QVERIFY(QFile::copy(QStringLiteral(BUILT_PROGRAMS "/suma"), stripped));
        QCOMPARE(QProcess::execute(QStringLiteral("strip"), {QStringLiteral("--strip-debug"), stripped}), 0);
        DebugSession session(Program(QStringLiteral("suma")), SuiteLayout{folder.path(), SOURCE_TREE_FOR_TESTS});
        QSignalSpy unavailable(&session, &DebugSession::Unavailable);
        session.Start();
        QVERIFY(unavailable.wait(10000));
        QVERIFY(unavailable.at(0).at(0).toString().contains(QStringLiteral("depuración")));
        QVERIFY(!session.IsRunning());
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // Without gdb, one Spanish sentence says so, and nothing is started.
    void withoutGdbStepsAreUnavailable()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        DebugSession session(Program(QStringLiteral("suma")), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        QSignalSpy unavailable(&session, &DebugSession::Unavailable);
        session.Start();
        qputenv("PATH", path);
        QCOMPARE(unavailable.size(), 1);
        QVERIFY(unavailable.at(0).at(0).toString().contains(QStringLiteral("gdb")));
        QVERIFY(!session.IsRunning());
        QCOMPARE(Descendants(), QList<pid_t>());
    }
};

QTEST_MAIN(DebugSessionTest)
#include "debugsession_test.moc"
