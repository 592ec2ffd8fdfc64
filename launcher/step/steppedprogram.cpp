// SPDX-License-Identifier: MIT
#include "steppedprogram.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace launcher {

// A crash or kill is reported as exit code 1, and a normal exit as the program's own code.
SteppedProgram::SteppedProgram(QObject* parent) : QObject(parent)
{
    connect(&program_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        emit Finished(status == QProcess::NormalExit ? exitCode : 1);
    });
}

// After the kill, it waits up to three seconds for the process to end before the socket is closed.
SteppedProgram::~SteppedProgram()
{
    Kill();
    Reap();
    if (socket_ >= 0)
        ::close(socket_);
}

// The launcher keeps ends[0], and the program is told the number of its end. SOCK_CLOEXEC would
// close both ends at exec; the child's modifier clears it only on the program's end.
bool SteppedProgram::Start(const QString& path, const QProcessEnvironment& environment)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    socket_ = ends[0];
    const int programEnd = ends[1];
    QProcessEnvironment withSocket = environment;
    withSocket.insert(QStringLiteral("COURSE_STEPPER_FD"), QString::number(programEnd));
    program_.setProcessEnvironment(withSocket);
    program_.setProgram(QFileInfo(path).absoluteFilePath()); // run from the home folder
    program_.setWorkingDirectory(QDir::homePath()); // as "Abrir"
    program_.setStandardInputFile(QProcess::nullDevice());
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.setStandardErrorFile(QProcess::nullDevice());
    const pid_t launcher = ::getpid();
    program_.setChildProcessModifier([launcher, programEnd] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the launcher died before the death signal was set, the parent is no longer the
        // launcher, so the child quits at once.
        if (::getppid() != launcher)
            ::_exit(127);
        ::prctl(PR_SET_PTRACER, launcher, 0, 0, 0); // Yama: gdb, the launcher's child, may attach; survives exec
        ::fcntl(programEnd, F_SETFD, 0);           // the program's end, kept across exec
    });
    // The program's end is closed here right after the start, so only the child holds it.
    program_.start();
    ::close(programEnd);
    if (!program_.waitForStarted())
        return false;
    // It reads a single byte and then disables itself, so only the first offer is signalled. A
    // closed socket reads nothing and emits no Offered.
    offers_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    connect(offers_.get(), &QSocketNotifier::activated, this, [this] {
        char offer = 0;
        const bool offered = ::read(socket_, &offer, 1) == 1;
        offers_->setEnabled(false);
        if (offered)
            emit Offered();
    });
    return true;
}

// The socket is set to -1 afterwards, so a later call does nothing.
void SteppedProgram::Release()
{
    if (socket_ < 0)
        return;
    const char release = 'g';
    ::send(socket_, &release, 1, MSG_NOSIGNAL); // a program gone: no SIGPIPE here
    offers_.reset();
    ::close(socket_);
    socket_ = -1;
}

void SteppedProgram::Kill()
{
    if (program_.state() != QProcess::NotRunning)
        program_.kill();
}

// It waits at most three seconds; a program still running after that is left as it is.
void SteppedProgram::Reap()
{
    if (program_.state() != QProcess::NotRunning)
        program_.waitForFinished(3000);
}

} // namespace launcher
