// SPDX-License-Identifier: MIT
// How a run under real gdb ends when it does not end well: gdb killed, the
// launcher killed, the run stopped after gdb has reaped the program; and the
// skip commands' file names, which reach gdb whole whatever they hold.
#include "freshprocess.h"
#include "gdbchannel.h"
#include "steprun.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/syscall.h>

using namespace launcher;
using namespace steprun;

namespace {

// When a process started, from /proc: with its id, it names that process
// and no other that may have the id later. Empty once it has been reaped.
QByteArray StartTime(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) ? stat.readAll().split(')').value(1).split(' ').value(20) : QByteArray();
}

// A process watched for stale signals: every kill() made here (this one
// wins over the C library's) to its id once it has been reaped is counted.
struct Watched {
    pid_t pid = 0;
    QByteArray started;
    int staleSignals = 0;
};

Watched& Watch()
{
    static Watched watched;
    return watched;
}

// The process's state letter from /proc: 'S' asleep, 't' held by its tracer,
// 'Z' a zombie; '?' once it has gone.
char State(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll().split(')').value(1) : QByteArray();
    return fields.size() > 1 ? fields[1] : '?';
}

// Gone, or a zombie that nobody here can reap any more.
bool Ended(pid_t pid)
{
    const char state = State(pid);
    return state == '?' || state == 'Z';
}

QString Command(pid_t pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

// Suma under the engine, worked by the step driver up to cmdSum_Click's first line.
class PausedSuma {
public:
    PausedSuma() : session(Program(QStringLiteral("suma")), SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STEP_DRIVER));
        environment.insert(QStringLiteral("STEP_DRIVER_ACTIONS"), QStringLiteral("txtOp1=1;txtOp2=2;cmdSum"));
        session.SetProgramEnvironment(environment);
        session.Start();
        if (!paused.wait(20000))
            FixtureMisuse(QStringLiteral("suma never paused under gdb"));
        for (const pid_t pid : Descendants())
            (Command(pid) == u"gdb" ? gdb : program) = pid;
        if (gdb == 0 || program == 0)
            FixtureMisuse(QStringLiteral("no gdb or no program below the test"));
    }

    DebugSession session;
    QSignalSpy paused{&session, &DebugSession::Paused};
    pid_t gdb = 0;
    pid_t program = 0;
};

// In a process of its own, the launcher's part: suma paused under gdb, gdb
// made deaf (stopped, so that nothing of gdb's own can end it), the ids
// written down, and the launcher killed.
const FreshProcessTask killedLauncher("killedLauncher", [](const QString& idsFile) {
    PausedSuma run;
    ::kill(run.gdb, SIGSTOP);
    QFile ids(idsFile);
    if (!ids.open(QIODevice::WriteOnly))
        FixtureMisuse(QStringLiteral("cannot write %1").arg(idsFile));
    ids.write(QByteArray::number(run.gdb) + ' ' + QByteArray::number(run.program));
    ids.close();
    ::raise(SIGKILL);
    return QString();
});

} // namespace

extern "C" int kill(pid_t pid, int signal)
{
    Watched& watched = Watch();
    if (pid == watched.pid && StartTime(pid) != watched.started)
        ++watched.staleSignals;
    return int(::syscall(SYS_kill, pid, signal));
}

class SessionEndingTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunFreshProcessTaskIfAsked(); }

private slots:
    void initTestCase() { qRegisterMetaType<StepStop>(); }

    // gdb's own argument splitter reads back each file name whole: skip
    // takes it, and lists it as given.
    void skipFileNamesReachGdbWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("a blank") << "skip -fi" << "/tmp/Mis programas/suma/frmsuma.cpp";
        QTest::newRow("a folder with a blank") << "skip -gfi" << "/tmp/Mis programas/frame/*";
        QTest::newRow("quotes") << "skip -fi" << "/tmp/el \"mejor\" de O'Brien/a.cpp";
        QTest::newRow("a backslash") << "skip -fi" << "/tmp/a\\b c/a.cpp";
    }

    void skipFileNamesReachGdbWhole()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        GdbChannel gdb;
        QVERIFY(gdb.Start(QStandardPaths::findExecutable(QStringLiteral("gdb")),
                          {QStringLiteral("--interpreter=mi3"), QStringLiteral("-nx"), QStringLiteral("-q")}));
        QSignalSpy failed(&gdb, &GdbChannel::Failed);
        QString listed;
        gdb.Console(command + u' ' + ConsoleArgument(name));
        gdb.Console(QStringLiteral("info skip"), [&listed](const mi::Record& answer) { listed = answer.text; });
        QTRY_VERIFY(!listed.isEmpty() || !failed.isEmpty());
        QVERIFY(failed.isEmpty());
        QVERIFY2(listed.contains(u' ' + name + u'\n') || listed.contains(u' ' + name + u' '), qPrintable(listed));
        gdb.Exit(std::chrono::seconds(3));
    }

    // gdb ending on its own is a failure of stepping, said as such, and
    // the program goes with it.
    void gdbKilledIsToldAsUnavailable()
    {
        PausedSuma run;
        QSignalSpy unavailable(&run.session, &DebugSession::Unavailable);
        QSignalSpy ended(&run.session, &DebugSession::Ended);
        ::kill(run.gdb, SIGKILL);
        QVERIFY(unavailable.wait(10000));
        QCOMPARE(unavailable.at(0).at(0).toString(),
                 QStringLiteral("El depurador ha terminado de forma inesperada, así que Paso a paso se ha detenido."));
        QCOMPARE(ended.size(), 0);
        QVERIFY(!run.session.IsRunning());
        QTRY_VERIFY(Ended(run.program));
    }

    // Stopping a paused run, and the session's end after it: the program's
    // id is never signalled once the program has been reaped (another
    // process may have it by then).
    void stoppingNeverSignalsAReapedProgram()
    {
        {
            PausedSuma run;
            Watch() = {run.program, StartTime(run.program), 0};
            run.session.Stop();
            QVERIFY(!run.session.IsRunning());
            QVERIFY(Ended(run.program));
        }
        QCOMPARE(Watch().staleSignals, 0);
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // Stopping a run paused at a line, or whose program runs between two
    // handlers: gdb quits cleanly either way. (Quitting detaches it from
    // the program; from threads that were dying, gdb 13 once failed an
    // assertion and dumped core in the launcher's folder.)
    void stoppingEndsGdbCleanly_data()
    {
        QTest::addColumn<bool>("handlerEnded");
        QTest::newRow("paused at a line") << false;
        QTest::newRow("program between handlers") << true;
    }

    void stoppingEndsGdbCleanly()
    {
        QFETCH(bool, handlerEnded);
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("mi.log"));
        qputenv("COURSE_GDB_MI_LOG", log.toLocal8Bit());
        {
            PausedSuma run;
            qunsetenv("COURSE_GDB_MI_LOG");
            if (handlerEnded) {
                run.session.Continue();
                QTRY_COMPARE_WITH_TIMEOUT(State(run.program), 'S', 10000); // in its event loop, not held by gdb
            }
            run.session.Stop();
            QVERIFY(Ended(run.program));
        }
        QFile conversation(log);
        QVERIFY(conversation.open(QIODevice::ReadOnly));
        const QByteArray said = conversation.readAll();
        QVERIFY2(!said.contains("internal-error"), said.right(2000).constData());
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    // The launcher killed while gdb cannot act: gdb and the program end all
    // the same, by the launcher's own arrangement.
    void launcherKilledLeavesNothing()
    {
        QTemporaryDir folder;
        const QString idsFile = folder.filePath(QStringLiteral("ids"));
        QVERIFY(!RunFreshProcess(QStringLiteral("killedLauncher"), idsFile).finishedWell);
        QFile ids(idsFile);
        QVERIFY(ids.open(QIODevice::ReadOnly));
        const QList<QByteArray> pids = ids.readAll().split(' ');
        QCOMPARE(pids.size(), 2);
        for (const QByteArray& pid : pids)
            QTRY_VERIFY2(Ended(pid.toInt()), qPrintable(QStringLiteral("process %1 left behind").arg(pid)));
    }
};

QTEST_MAIN(SessionEndingTest)
#include "sessionending_test.moc"
