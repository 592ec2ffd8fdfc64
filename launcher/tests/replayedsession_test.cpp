// SPDX-License-Identifier: MIT
// The step-through engine against recorded gdb answers: a stand-in gdb
// (tests/fakegdb.py) replays transcripts from tests/mi, so that the answers
// a real gdb gives rarely (a refusal, silence, a broken line, its own end)
// are met on every run. Each ends the run with one Spanish sentence and
// leaves no process behind.
#include "debugsession.h"
#include "preparedsession.h"
#include "misuse.h"
#include "steprun.h" // Descendants

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace launcher;
using steprun::Descendants;
using namespace std::chrono_literals;

namespace {

// A command's time limit counts from its writing, the first one's included,
// which waits on the fake gdb's start: on a loaded machine, under the
// sanitizers, that alone took more than half a second. Where the time running
// out is the fault, this is how long the test waits for it.
constexpr auto kFaultLimit = 5s;
constexpr int kUnavailableWithin = 30000; // ms

const CourseProgram& Suma()
{
    const CourseProgram* found = FindCourseProgram(QStringLiteral("suma"));
    if (!found)
        FixtureMisuse(QStringLiteral("no suma in the catalogue"));
    return *found;
}

// Gone, or a zombie that nobody here can reap any more.
bool Gone(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(')').value(1).startsWith(" Z");
}

// The stand-in is "gdb" on the PATH, replaying the transcripts given.
class FakeGdb {
public:
    explicit FakeGdb(const QStringList& transcripts)
    {
        if (!folder_.isValid()
            || !QFile::link(QStringLiteral(SOURCE_TREE_FOR_TESTS "/launcher/tests/fakegdb.py"),
                            folder_.filePath(QStringLiteral("gdb"))))
            FixtureMisuse(QStringLiteral("cannot put the stand-in gdb in %1").arg(folder_.path()));
        QStringList paths;
        for (const QString& transcript : transcripts)
            paths << QStringLiteral(MI_TRANSCRIPTS "/") + transcript;
        qputenv("FAKE_GDB_TRANSCRIPT", paths.join(u':').toUtf8());
        qputenv("FAKE_GDB_SOURCE_ROOT", SOURCE_TREE_FOR_TESTS);
        qputenv("PATH", folder_.path().toLocal8Bit() + ':' + path_);
    }
    ~FakeGdb() { qputenv("PATH", path_); }

private:
    QByteArray path_ = qgetenv("PATH");
    QTemporaryDir folder_;
};

// Every process seen below this one while the session ran.
class ProcessWatch {
public:
    ProcessWatch()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (const pid_t pid : Descendants())
                if (!seen.contains(pid))
                    seen << pid;
        });
        poll_.start(5);
    }
    QList<pid_t> seen;

private:
    QTimer poll_;
};

} // namespace

class ReplayedSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<StepStop>(); }

    // The recorded start of suma, replayed: the first pause as gdb gave it.
    void recordedStartPausesOnTheHandler()
    {
        FakeGdb gdb({QStringLiteral("suma-start.txt")});
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        DebugSession session(Suma(), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        QSignalSpy paused(&session, &DebugSession::Paused);
        session.Start();
        QVERIFY(paused.wait(10000));
        const StepStop stop = paused.at(0).at(0).value<StepStop>();
        QCOMPARE(stop.function, QStringLiteral("cmdSum_Click"));
        QCOMPARE(stop.source, QStringLiteral("suma/frmsuma.cpp"));
        QCOMPARE(stop.line, 24);
        QCOMPARE(stop.variables.size(), 3);
        session.Stop();
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // A run-time error, replayed: the kind and cause that gdb read from the
    // thrown object, explained in the statement of the program's own frame.
    void recordedErrorIsExplained()
    {
        FakeGdb gdb({QStringLiteral("suma-start.txt"), QStringLiteral("suma-error.txt")});
        DebugSession session(Suma(), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        QSignalSpy paused(&session, &DebugSession::Paused);
        QSignalSpy error(&session, &DebugSession::RuntimeError);
        QSignalSpy ended(&session, &DebugSession::Ended);
        session.Start();
        QVERIFY(paused.wait(10000));
        session.Continue();
        QVERIFY(error.wait(10000));
        const StepStop where = error.at(0).at(0).value<StepStop>();
        QCOMPARE(where.function, QStringLiteral("cmdSum_Click"));
        QCOMPARE(where.line, 24);
        QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("Error de ejecución: el valor no es un número"));
        QCOMPARE(error.at(0).at(2).toString(), QStringLiteral("op1: \"12a\" no es un número (leído de txtOp1)."));
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.at(0).at(0).toInt(), 1);
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // gdb prepared ahead (when the program is selected) finds that the
    // program cannot be stepped: nothing is said until stepping is asked for.
    void aFailureWhilePreparingIsSaidAtStart()
    {
        FakeGdb gdb({QStringLiteral("suma-stripped.txt")});
        DebugSession session(Suma(), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        QSignalSpy unavailable(&session, &DebugSession::Unavailable);
        session.Prepare();
        QTRY_COMPARE(Descendants(), QList<pid_t>()); // gdb has gone
        QCOMPARE(unavailable.size(), 0);
        QVERIFY(!session.IsRunning());
        session.Start();
        QCOMPARE(unavailable.size(), 1);
        QVERIFY(unavailable.at(0).at(0).toString().contains(QStringLiteral("ejercicios-resueltos-dbg")));
        QVERIFY(!session.IsRunning());
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // The selected program's gdb, and the program held by it, are started
    // once the selection rests, kept while the selection comes back to it,
    // and "Paso a paso" on that program uses them; once that run is over
    // (Terminar), others are made ready, and none while it runs.
    void theSelectedProgramIsReadyAhead()
    {
        FakeGdb gdb({QStringLiteral("suma-start.txt")});
        PreparedSession prepared(SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        prepared.Select(&Suma());
        QCOMPARE(Descendants(), QList<pid_t>()); // not while the selection moves
        QTRY_COMPARE(Descendants().size(), 2); // gdb and the program
        const QList<pid_t> ready = Descendants();
        prepared.Select(nullptr);
        prepared.Select(&Suma());
        QTest::qWait(600);
        QCOMPARE(Descendants(), ready);

        std::unique_ptr<DebugSession> session = prepared.Take(Suma());
        QSignalSpy paused(session.get(), &DebugSession::Paused);
        session->Start();
        QVERIFY(paused.wait(10000));
        QCOMPARE(Descendants(), ready);
        QTest::qWait(600);
        QCOMPARE(Descendants(), ready);
        session.reset();
        QCOMPARE(Descendants(), QList<pid_t>());
        QTRY_COMPARE(Descendants().size(), 2);
        for (const pid_t pid : ready)
            QVERIFY(!Descendants().contains(pid));
    }

    // A click on "Salir" as soon as the window shows, while gdb never takes
    // hold of the program: the program waits for gdb before its window is
    // made, so no handler runs unpaused (Salir would end it by itself), and
    // the run ends when gdb's time is up.
    void aClickWaitsUntilGdbHoldsTheProgram()
    {
        FakeGdb gdb({QStringLiteral("fault-attach-hangs.txt"), QStringLiteral("suma-start.txt")});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^gdb: no answer in time to -target-attach")));
        DebugSession session(Suma(), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STEP_DRIVER));
        environment.insert(QStringLiteral("STEP_DRIVER_ACTIONS"), QStringLiteral("cmdSalir"));
        session.SetProgramEnvironment(environment);
        session.SetTimeLimit(kFaultLimit);
        QSignalSpy unavailable(&session, &DebugSession::Unavailable);
        QSignalSpy ended(&session, &DebugSession::Ended);
        session.Start();
        QVERIFY(unavailable.wait(kUnavailableWithin));
        QCOMPARE(ended.size(), 0);
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // What gdb answers that the run cannot go on from, and the sentence said.
    void gdbFaultsEndTheRunWithOneSentence_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("warning"); // for the developer, on the launcher's standard error
        QTest::addColumn<QString>("sentence");
        QTest::newRow("a command refused") << "fault-skip-refused.txt" << "skip.*answered \\^error: Invalid skip option"
                                           << "El depurador ha rechazado una orden de Paso a paso, así que se ha detenido.";
        QTest::newRow("no answer") << "fault-no-answer.txt" << "no answer in time to -course-frame-variables"
                                   << "El depurador ha dejado de responder, así que Paso a paso se ha detenido.";
        QTest::newRow("a line that is not MI")
            << "fault-not-mi.txt" << "a line that is not GDB/MI"
            << "El depurador ha respondido algo que Paso a paso no entiende, así que se ha detenido.";
        QTest::newRow("gdb ends on its own")
            << "fault-gdb-dies.txt" << ""
            << "El depurador ha terminado de forma inesperada, así que Paso a paso se ha detenido.";
        QTest::newRow("tracing forbidden")
            << "fault-tracing-forbidden.txt" << ""
            << "Este equipo no permite seguir la ejecución de un programa, así que Paso a paso no está disponible.";
        QTest::newRow("no debugging information")
            << "suma-stripped.txt" << ""
            << "Paso a paso necesita la información de depuración de los programas: instale el paquete "
               "ejercicios-resueltos-dbg.";
    }

    void gdbFaultsEndTheRunWithOneSentence()
    {
        QFETCH(QString, fault);
        QFETCH(QString, warning);
        QFETCH(QString, sentence);
        FakeGdb gdb({fault, QStringLiteral("suma-start.txt")});
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^gdb: .*") + warning));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        ProcessWatch processes;
        DebugSession session(Suma(), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS});
        session.SetTimeLimit(kFaultLimit);
        QSignalSpy unavailable(&session, &DebugSession::Unavailable);
        QSignalSpy ended(&session, &DebugSession::Ended);
        QSignalSpy paused(&session, &DebugSession::Paused);
        session.Start();
        QVERIFY(unavailable.wait(kUnavailableWithin));
        QCOMPARE(unavailable.size(), 1);
        QCOMPARE(unavailable.at(0).at(0).toString(), sentence);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(paused.size(), 0);
        QVERIFY(!session.IsRunning());
        QVERIFY(!processes.seen.isEmpty());
        for (const pid_t pid : processes.seen)
            QTRY_VERIFY2(Gone(pid), qPrintable(QStringLiteral("process %1 left behind").arg(pid)));
    }
};

QTEST_MAIN(ReplayedSessionTest)
#include "replayedsession_test.moc"
