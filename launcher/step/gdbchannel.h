// SPDX-License-Identifier: MIT
#pragma once

#include "miparser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace launcher {

// The conversation with one gdb over its machine interface (GDB/MI): the
// process, the commands' tokens and their answers. Every command has a time
// limit, and every ^error answer that its sender did not expect ends the
// conversation here, in one place, with a qWarning naming the command (tests
// fail on it) and Failed with one Spanish sentence for the student.
//
// Setting COURSE_GDB_MI_LOG to a file's path writes the raw conversation
// there, a line each: "> " before a command, "< " before gdb's answer.
class GdbChannel : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const mi::Record&)>;
    using Refusal = std::function<void(const QString& message)>;

    explicit GdbChannel(QObject* parent = nullptr);
    ~GdbChannel() override; // kills a gdb still running

    // gdb started with these arguments; ends with PR_SET_PDEATHSIG, so the
    // launcher's death ends it too. False when it could not start.
    bool Start(const QString& gdbPath, const QStringList& arguments);

    // A command: done takes its answer (^done, ^running), with what the
    // command wrote on gdb's console as the answer's text; an ^error answer
    // goes to refused when given and fails the conversation otherwise.
    void Send(const QByteArray& command, Answer done = {}, Refusal refused = {});
    // A console command, its arguments quoted by the caller (see ConsoleArgument).
    void Console(const QString& command, Answer done = {}, Refusal refused = {});

    // gdb asked to exit; killed when it has not within the time given.
    void Exit(std::chrono::milliseconds grace);
    // Waits, within the time given, until gdb tells an async record of this
    // class (e.g. "thread-group-exited"); whether it did.
    bool AwaitRecord(QStringView klass, std::chrono::milliseconds limit);
    bool IsRunning() const { return gdb_.state() != QProcess::NotRunning; }
    qint64 ProcessId() const { return gdb_.processId(); }

    // How long gdb has for each answer; long enough for a slow classroom disk.
    void SetTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

signals:
    void AsyncRecord(const launcher::mi::Record& record); // *stopped, =thread-group-exited, ...
    void Failed(const QString& reason);              // one Spanish sentence; gdb has been killed
    void Finished();                                 // gdb has ended on its own, or after Exit

private:
    struct Pending {
        quint64 token;
        QByteArray command;
        Answer done;
        Refusal refused;
    };

    void Read();
    void Handle(const mi::Record& record);
    void Fail(const QString& reason, const QByteArray& detail);
    void Log(char direction, QByteArrayView line);
    void ArmTimer();

    QProcess gdb_;
    QByteArray buffer_;
    QString console_; // the oldest pending command's console output so far
    quint64 nextToken_ = 1;
    std::deque<Pending> pending_; // gdb answers in order
    QTimer timer_;                // the oldest pending command's time limit
    std::chrono::milliseconds limit_{20000};
    QFile log_;
    bool failed_ = false;
};

// One argument of a gdb console command (skip -fi, -gfi and the like), as
// gdb's own argument splitter reads it back whole: quoted when it holds a
// blank, a quote or a backslash.
QString ConsoleArgument(const QString& argument);

} // namespace launcher
