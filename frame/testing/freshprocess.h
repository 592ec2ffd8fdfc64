// SPDX-License-Identifier: MIT
#pragma once

#include "misuse.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTextStream>

#include <cstdlib>
#include <functional>
#include <map>

// Runs a piece of a test in a process of its own, which starts as the
// program does: what the generator gives first, before any other test has
// drawn from it. The test program starts again with the task's name in its
// environment and runs only that task, from its test class's initMain,
// before QtTest sees any test function:
//
//   const FreshProcessTask firstDraw("firstDraw", [](const QString& button) { ...; return text; });
//   class Test : public QObject {
//       Q_OBJECT
//   public:
//       static void initMain() { RunFreshProcessTaskIfAsked(); }
//   ...
//   QCOMPARE(RunInFreshProcess("firstDraw", "cmd8"), RunInFreshProcess("firstDraw", "cmd8"));
using FreshProcessWork = std::function<QString(const QString& argument)>;

namespace fresh_process {

inline const char* const kTask = "COURSE_TEST_FRESH_TASK";
inline const char* const kArgument = "COURSE_TEST_FRESH_ARGUMENT";

inline std::map<QString, FreshProcessWork>& Tasks()
{
    static std::map<QString, FreshProcessWork> tasks;
    return tasks;
}

} // namespace fresh_process

// Declared at namespace scope: a task a fresh process can run by its name.
struct FreshProcessTask {
    FreshProcessTask(const QString& name, FreshProcessWork work) { fresh_process::Tasks()[name] = std::move(work); }
};

// How a fresh process of this test program ran its task.
struct FreshProcessRun {
    bool finishedWell = false; // exited with status 0
    QString output;            // what the task gave
    QString errors;            // what the process wrote on its standard error
};

inline FreshProcessRun RunFreshProcess(const QString& task, const QString& argument = {})
{
    if (!fresh_process::Tasks().count(task))
        FixtureMisuse("no fresh-process task named " + task);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(fresh_process::kTask, task);
    environment.insert(fresh_process::kArgument, argument);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool finishedWell =
        child.waitForFinished() && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return {finishedWell, QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// What the task gave in a fresh process of this test program; a null text,
// with the test failed, when the process did not finish well.
inline QString RunInFreshProcess(const QString& task, const QString& argument = {})
{
    const FreshProcessRun run = RunFreshProcess(task, argument);
    if (!run.finishedWell) {
        const QString fault =
            QStringLiteral("the fresh process for %1 %2 did not finish well: %3").arg(task, argument, run.errors);
        QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
        return {};
    }
    return run.output;
}

// In a process started by RunInFreshProcess: runs its task, writes what it
// gave and leaves; anywhere else it does nothing.
inline void RunFreshProcessTaskIfAsked()
{
    if (!qEnvironmentVariableIsSet(fresh_process::kTask))
        return;
    const auto task = fresh_process::Tasks().find(qEnvironmentVariable(fresh_process::kTask));
    if (task == fresh_process::Tasks().end())
        FixtureMisuse("no fresh-process task named " + qEnvironmentVariable(fresh_process::kTask));
    {
        int argc = 1;
        char name[] = "fresh-process";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        QTextStream(stdout) << task->second(qEnvironmentVariable(fresh_process::kArgument));
    }
    std::exit(0);
}
