// SPDX-License-Identifier: MIT
// A program run under the step-through engine and worked from inside by the
// preloaded step driver (tests/stepdriver.cpp), for the tests that step real
// programs under gdb; every run must leave no process behind.
#pragma once

#include "debugsession.h"
#include "misuse.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#include <csignal>
#include <unistd.h>

namespace steprun {

inline const CourseProgram& Program(const QString& folder)
{
    const CourseProgram* found = FindCourseProgram(folder);
    if (!found)
        FixtureMisuse(QStringLiteral("no program %1 in the catalogue").arg(folder));
    return *found;
}

// Every process below this one, from /proc.
inline QList<pid_t> Descendants(pid_t parent = getpid())
{
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(')').value(1).split(' '); // after "pid (name)"
        if (fields.value(2).toInt() == parent)
            found << pid << Descendants(pid);
    }
    return found;
}

inline bool Gone(pid_t pid) { return ::kill(pid, 0) != 0; }

// A program under the engine, worked by the step driver: actions and
// answers as STEP_DRIVER_ACTIONS and STEP_DRIVER_ANSWERS take them.
class Run {
public:
    Run(const QString& folder, const QString& actions, const QString& answers = {})
        : session(Program(folder), launcher::SuiteLayout{BUILT_PROGRAMS, SOURCE_TREE_FOR_TESTS})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STEP_DRIVER));
        environment.insert(QStringLiteral("STEP_DRIVER_ACTIONS"), actions);
        environment.insert(QStringLiteral("STEP_DRIVER_ANSWERS"), answers);
        session.SetProgramEnvironment(environment);
        QObject::connect(&session, &launcher::DebugSession::Unavailable, [](const QString& reason) {
            QFAIL(qPrintable("stepping unavailable: " + reason));
        });
    }

    // The next pause after starting or stepping, if one comes.
    bool WaitPause(launcher::StepStop& stop)
    {
        if (!paused.wait(10000) && paused.isEmpty())
            return false;
        stop = paused.takeFirst().at(0).value<launcher::StepStop>();
        processes = std::max(processes, Descendants());
        return paused.isEmpty(); // one pause for one step
    }

    // The next pause, which the caller knows must come.
    launcher::StepStop Pause()
    {
        launcher::StepStop stop;
        if (!WaitPause(stop))
            qFatal("no pause, or more than one pause after one step");
        return stop;
    }

    launcher::StepStop Next()
    {
        session.Next();
        return Pause();
    }

    // Stops the run, which must end and leave nothing behind.
    void EndAndCheck()
    {
        const QList<pid_t> seen = processes;
        if (session.IsRunning()) {
            session.Stop();
            QVERIFY(!session.IsRunning());
        }
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY2(seen.size() >= 2, "gdb and the program were running");
        for (const pid_t pid : seen)
            QVERIFY2(Gone(pid), qPrintable(QStringLiteral("process %1 left behind").arg(pid)));
        QCOMPARE(Descendants(), QList<pid_t>());
    }

    launcher::DebugSession session;
    QSignalSpy paused{&session, &launcher::DebugSession::Paused};
    QSignalSpy ended{&session, &launcher::DebugSession::Ended};
    QSignalSpy errors{&session, &launcher::DebugSession::RuntimeError};
    QSignalSpy declined{&session, &launcher::DebugSession::Declined};
    QList<pid_t> processes;
};

inline QString ValueOf(const launcher::StepStop& stop, const QString& name)
{
    for (const launcher::StepVariable& variable : stop.variables)
        if (variable.name == name)
            return variable.value;
    return QStringLiteral("(no %1)").arg(name);
}

inline QStringList Changed(const launcher::StepStop& stop)
{
    QStringList names;
    for (const launcher::StepVariable& variable : stop.variables)
        if (variable.changed)
            names << variable.name;
    return names;
}

// main() of a test of one program's runs: "<test> <program folder> [QtTest
// options]", the test object made with the folder.
template <class Test>
int RunForProgram(int argc, char** argv, const char* name)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        qFatal("usage: %s <program folder> [QtTest options]", name);
    Test test(arguments.takeAt(1));
    return QTest::qExec(&test, arguments);
}

} // namespace steprun
