// SPDX-License-Identifier: MIT
#include "gdbchannel.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace launcher {

namespace {

// These sentences reach the user through Failed; the technical detail goes separately to the
// warning and the log.
QString NoAnswer()
{
    return QStringLiteral("El depurador ha dejado de responder, así que Paso a paso se ha detenido.");
}

QString NotUnderstood()
{
    return QStringLiteral("El depurador ha respondido algo que Paso a paso no entiende, así que se ha detenido.");
}

QString Refused()
{
    return QStringLiteral("El depurador ha rechazado una orden de Paso a paso, así que se ha detenido.");
}

} // namespace

GdbChannel::GdbChannel(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    // The timer times the oldest pending command only; on timeout the channel fails, naming that
    // command.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!pending_.empty())
            Fail(NoAnswer(), "no answer in time to " + pending_.front().command);
    });
    connect(&gdb_, &QProcess::readyReadStandardOutput, this, &GdbChannel::Read);
    connect(&gdb_, &QProcess::finished, this, [this] {
        // Output still buffered is read before pending commands are dropped, so answers that
        // arrived just before exit still reach their callbacks.
        Read();
        pending_.clear();
        timer_.stop();
        emit Finished();
    });
    // An unwritable log only warns; Log then writes nothing because the file stays closed.
    const QString log = qEnvironmentVariable("COURSE_GDB_MI_LOG");
    if (!log.isEmpty()) {
        log_.setFileName(log);
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            qWarning("COURSE_GDB_MI_LOG: cannot write %s", qPrintable(log));
    }
}

GdbChannel::~GdbChannel()
{
    if (IsRunning()) {
        gdb_.kill();
        gdb_.waitForFinished(1000);
    }
}

bool GdbChannel::Start(const QString& gdbPath, const QStringList& arguments)
{
    gdb_.setProgram(gdbPath);
    gdb_.setArguments(arguments);
    gdb_.setProcessChannelMode(QProcess::SeparateChannels);
    gdb_.setStandardErrorFile(QProcess::nullDevice());
    // The pid is taken before the fork; the child compares it with getppid to catch a launcher
    // that ended before prctl took effect.
    const pid_t launcher = ::getpid();
    gdb_.setChildProcessModifier([launcher] {
        // gdb, and with it the program it runs, ends with the launcher
        // however the launcher ends; a launcher already gone ends it now.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != launcher)
            ::_exit(127);
    });
    Log('#', (gdbPath + u' ' + arguments.join(u' ')).toUtf8());
    gdb_.start();
    // Whether gdb started; standard error is discarded throughout.
    return gdb_.waitForStarted();
}

void GdbChannel::Send(const QByteArray& command, Answer done, Refusal refused)
{
    // After a failure or exit, commands are dropped silently and their callbacks never run.
    if (!IsRunning() || failed_)
        return;
    const quint64 token = nextToken_++;
    pending_.push_back({token, command, std::move(done), std::move(refused)});
    // Only the first pending command starts the timer; Handle rearms it for each next one. Tokens
    // prefix the line: token 7 with "-exec-next" sends "7-exec-next".
    if (pending_.size() == 1)
        ArmTimer();
    const QByteArray line = QByteArray::number(token) + command;
    Log('>', line);
    gdb_.write(line + '\n');
}

void GdbChannel::Console(const QString& command, Answer done, Refusal refused)
{
    Send("-interpreter-exec console " + mi::Quote(command), std::move(done), std::move(refused));
}

void GdbChannel::Exit(std::chrono::milliseconds grace)
{
    if (!IsRunning())
        return;
    // Sent without a token, so Handle ignores its ^exit answer.
    Log('>', "-gdb-exit");
    gdb_.write("-gdb-exit\n");
    if (!gdb_.waitForFinished(int(grace.count()))) {
        gdb_.kill();
        gdb_.waitForFinished(1000);
    }
}

bool GdbChannel::AwaitRecord(QStringView klass, std::chrono::milliseconds limit)
{
    bool told = false;
    const QMetaObject::Connection watching = connect(this, &GdbChannel::AsyncRecord, this,
                                                     [&](const mi::Record& record) { told |= record.klass == klass; });
    const QDeadlineTimer deadline(limit);
    // waitForReadyRead makes readyRead fire, so Read and Handle run here and emit AsyncRecord. The
    // result is false on timeout or when gdb ends.
    while (!told && IsRunning() && !deadline.hasExpired())
        gdb_.waitForReadyRead(int(deadline.remainingTime())); // readyRead reads it
    disconnect(watching);
    return told;
}

void GdbChannel::Read()
{
    buffer_ += gdb_.readAllStandardOutput();
    qsizetype end;
    // Only complete lines are parsed; a partial line stays buffered until its newline arrives.
    while (!failed_ && (end = buffer_.indexOf('\n')) >= 0) {
        const QByteArray line = buffer_.left(end);
        buffer_.remove(0, end + 1);
        Log('<', line);
        if (line.trimmed().isEmpty())
            continue;
        const auto record = mi::ParseRecord(line);
        if (!record)
            return Fail(NotUnderstood(), "a line that is not GDB/MI: " + line.left(200));
        Handle(*record);
    }
    // A partial line beyond the limit is failed on now rather than buffered without bound.
    if (!failed_ && buffer_.size() > mi::kMaxLineLength)
        Fail(NotUnderstood(), "a line longer than " + QByteArray::number(mi::kMaxLineLength) + " bytes");
}

void GdbChannel::Handle(const mi::Record& record)
{
    // Console text is gathered only while a command waits and becomes the text of its result.
    if (record.type == mi::Record::Type::ConsoleStream && !pending_.empty())
        console_ += record.text;
    if (record.type != mi::Record::Type::Result) {
        if (record.type == mi::Record::Type::ExecAsync || record.type == mi::Record::Type::NotifyAsync)
            emit AsyncRecord(record);
        return;
    }
    // Answers must come in order: only the oldest pending token matches.
    if (!record.token || pending_.empty() || pending_.front().token != *record.token)
        return; // an answer to -gdb-exit, or to nothing this channel sent
    Pending command = std::move(pending_.front());
    pending_.pop_front();
    ArmTimer();
    // An error without a refusal handler is fatal; with one, the handler gets gdb's msg.
    if (record.klass == u"error") {
        const QString message = record.results[u"msg"].text();
        if (!command.refused)
            return Fail(Refused(), command.command + " answered ^error: " + message.toUtf8());
        return command.refused(message);
    }
    if (command.done) {
        mi::Record answer = record;
        answer.text = std::exchange(console_, {});
        command.done(answer);
    }
    // Cleared even without a done callback, so text never leaks into the next answer.
    console_.clear();
}

void GdbChannel::Fail(const QString& reason, const QByteArray& detail)
{
    // Only the first failure is reported; pending callbacks are dropped without running.
    if (failed_)
        return;
    failed_ = true;
    qWarning("gdb: %s", detail.constData());
    Log('#', detail);
    pending_.clear();
    timer_.stop();
    emit Failed(reason);
    if (IsRunning())
        gdb_.kill(); // finished follows
}

void GdbChannel::Log(char direction, QByteArrayView line)
{
    if (!log_.isOpen())
        return;
    log_.write(QByteArray(1, direction) + ' ' + line.toByteArray() + '\n');
    log_.flush();
}

void GdbChannel::ArmTimer()
{
    if (pending_.empty())
        timer_.stop();
    else
        timer_.start(limit_);
}

QString ConsoleArgument(const QString& argument)
{
    const bool plain = !argument.isEmpty()
                    && std::none_of(argument.begin(), argument.end(), [](QChar c) {
                           return c.isSpace() || c == u'"' || c == u'\'' || c == u'\\';
                       });
    if (plain)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace launcher
