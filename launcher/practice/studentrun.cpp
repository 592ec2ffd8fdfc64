// SPDX-License-Identifier: MIT
#include "studentrun.h"

#include <QDir>
#include <QProcess>

#include <csignal>

namespace launcher {

// Starts programs as child processes of this object, with their output forwarded to the launcher's
// own channels and their working directory set to the home folder, and reports a crash exit
// through Crashed with a Spanish sentence for its signal. Each process deletes itself once
// finished. The destructor disconnects, kills and waits briefly for any process still running.
StudentRun::~StudentRun()
{
    for (QProcess* run : findChildren<QProcess*>()) {
        // Disconnected before the kill, so that the forced CrashExit raises no Crashed while this
        // object is being destroyed.
        run->disconnect(this);
        run->kill();
        run->waitForFinished(1000);
    }
}

bool StudentRun::Start(const QString& program, const QStringList& arguments)
{
    // Parented to this object, so that the destructor's findChildren reaches it.
    auto* run = new QProcess(this);
    run->setProcessChannelMode(QProcess::ForwardedChannels);
    run->setWorkingDirectory(QDir::homePath());
    connect(run, &QProcess::finished, this, [this, run](int code, QProcess::ExitStatus status) {
        run->deleteLater();
        if (status == QProcess::CrashExit)
            emit Crashed(CrashSentence(code)); // on a crash, Qt gives the signal as the code
    });
    run->start(program, arguments);
    if (run->waitForStarted())
        return true;
    // A process that never started is deleted at once, and its finished connection goes with it.
    delete run;
    return false;
}

QString StudentRun::CrashSentence(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return QStringLiteral("El programa ha terminado por un acceso a memoria no válido.");
    case SIGBUS:
        return QStringLiteral("El programa ha terminado por un acceso a memoria mal alineado o fuera de un archivo.");
    case SIGFPE:
        return QStringLiteral("El programa ha terminado por una operación aritmética no válida, como una división entera por cero.");
    case SIGABRT:
        return QStringLiteral("El programa ha terminado porque él mismo se ha abortado: algo que comprobaba no se cumplía.");
    case SIGILL:
        return QStringLiteral("El programa ha terminado por una instrucción que el procesador no puede ejecutar.");
    case SIGKILL:
        return QStringLiteral("El programa ha sido terminado a la fuerza.");
    case SIGTERM:
        return QStringLiteral("El programa ha terminado porque se le ha pedido que termine.");
    // Any other signal is named by its number.
    default:
        return QStringLiteral("El programa ha terminado por la señal %1.").arg(signal);
    }
}

} // namespace launcher
