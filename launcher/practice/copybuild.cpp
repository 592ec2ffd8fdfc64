// SPDX-License-Identifier: MIT
#include "copybuild.h"

#include "exercisecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace launcher {

namespace {

// The package named to the student when no course frame can be found.
const QString FramePackage = QStringLiteral(FRAME_PACKAGE);

// Ninja's status line, as NINJA_STATUS below sets it: "3/7 ".
const QRegularExpression& StatusLine()
{
    // Anchored at the line's start: group 1 is the number of finished steps, group 2 the total.
    static const QRegularExpression status(QStringLiteral("^(\\d+)/(\\d+) "));
    return status;
}

} // namespace

CopyBuild::CopyBuild(QObject* parent) : QObject(parent)
{
    // Merged channels keep compiler errors and Ninja's status lines in one stream, in order, for
    // ReadOutput and ReadDiagnostics.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The pid is read in the parent before the fork, so the child can compare its parent with it.
    const pid_t launcher = ::getpid();
    process_.setChildProcessModifier([launcher] {
        // A group of its own, so that Cancelar ends Ninja and its compilers
        // at once; Ninja ends them too when the launcher ends, however it ends.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the launcher died before prctl took effect, the death signal would never arrive; the
        // child's parent is then another process, so it exits.
        if (::getppid() != launcher)
            ::_exit(127);
    });
    connect(&process_, &QProcess::readyRead, this, &CopyBuild::ReadOutput);
    connect(&process_, &QProcess::finished, this, &CopyBuild::StepFinished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failure to start is handled here; a crash or a kill arrives through finished.
        if (error == QProcess::FailedToStart)
            Finish(BuildResult::Outcome::Unavailable,
                   QStringLiteral("No se puede empezar a compilar: %1.").arg(process_.errorString()));
    });
}

CopyBuild::~CopyBuild()
{
    if (IsRunning()) {
        // Disconnecting first keeps StepFinished and Finish from running on an object that is
        // being destroyed; the negative pid kills the whole group that setpgid made.
        process_.disconnect(this);
        ::kill(-pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(2000);
    }
}

QString CopyBuild::FrameFolder()
{
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/" INSTALLED_FRAME_FROM_LAUNCHER);
    // The build tree's frame is tried before the installed one; the first folder that holds
    // CourseFrameConfig.cmake wins, and an empty string means neither does.
    for (const QString& folder : {QStringLiteral(BUILD_TREE_FRAME), QDir::cleanPath(installed)})
        if (QFileInfo::exists(folder + QStringLiteral("/CourseFrameConfig.cmake")))
            return folder;
    return {};
}

QString CopyBuild::MissingTools()
{
    const std::pair<const char*, const char*> tools[] = {{"cmake", "cmake"}, {"ninja", "ninja-build"}, {"g++", "g++"}};
    // Tools are checked in order, and only the first missing one is reported, by its package's
    // name.
    for (const auto& [tool, package] : tools)
        if (QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty())
            return QStringLiteral("Para compilar tu versión hace falta instalar el paquete %1.").arg(QString::fromUtf8(package));
    if (FrameFolder().isEmpty())
        return QStringLiteral("Para compilar tu versión hace falta instalar el paquete %1.").arg(FramePackage);
    return {};
}

void CopyBuild::Start(const ExerciseCopy& copy)
{
    // A second Start during a build is ignored; every later early return goes through Finish, so
    // Finished is emitted even when nothing ran.
    if (IsRunning())
        return;
    output_.clear();
    pending_.clear();
    cancelled_ = false;
    folder_ = copy.Folder();
    buildFolder_ = copy.BuildFolder();
    if (const QString missing = MissingTools(); !missing.isEmpty())
        return Finish(BuildResult::Outcome::Unavailable, missing);
    // Qt's moc writes the folder into the code it generates, in double quotes.
    if (folder_.contains(u'"'))
        return Finish(BuildResult::Outcome::Unavailable,
                      QStringLiteral("Qt no puede compilar en una carpeta con comillas dobles en su nombre: "
                                     "quítaselas a %1.").arg(QDir::toNativeSeparators(folder_)));
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/.compilando.lock"));
    // tryLock(0) returns at once; the lock file in the copy's folder keeps another launcher window
    // from building the same copy at the same time.
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return Finish(BuildResult::Outcome::Unavailable,
                      QStringLiteral("Otra ventana del lanzador está compilando esta misma copia: espera a que termine."));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // %f is the number of finished steps and %t the total, giving the "3/7 " that StatusLine
    // matches.
    environment.insert(QStringLiteral("NINJA_STATUS"), QStringLiteral("%f/%t "));
    // The student's build is the student's: no compiler launcher of the
    // machine's (ccache) set for other builds.
    environment.remove(QStringLiteral("CMAKE_CXX_COMPILER_LAUNCHER"));
    process_.setProcessEnvironment(environment);
    // build.ninja is taken as the sign of a finished configure step; StepFinished removes it after
    // a failed one, so the next Start configures again.
    configuring_ = !QFileInfo::exists(buildFolder_ + QStringLiteral("/build.ninja"));
    if (configuring_) {
        emit Progress(QStringLiteral("Preparando la compilación…"));
        Run(QStandardPaths::findExecutable(QStringLiteral("cmake")),
            {QStringLiteral("-S"), folder_, QStringLiteral("-B"), buildFolder_, QStringLiteral("-G"), QStringLiteral("Ninja"),
             QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"), QStringLiteral("-DCourseFrame_DIR=") + FrameFolder()});
    } else {
        Compile();
    }
}

// Ninja goes on past a failed step (-k 0), so that every file's errors are
// shown at once, and a failed statement table hides none of them.
void CopyBuild::Compile()
{
    emit Progress(QStringLiteral("Compilando…"));
    Run(QStandardPaths::findExecutable(QStringLiteral("ninja")), {QStringLiteral("-k"), QStringLiteral("0"), QStringLiteral("-C"), buildFolder_});
}

void CopyBuild::Run(const QString& program, const QStringList& arguments)
{
    // Both steps run in the copy's folder.
    process_.setWorkingDirectory(folder_);
    process_.start(program, arguments);
}

void CopyBuild::Cancel()
{
    if (!IsRunning())
        return;
    // The flag is set before the kill, so StepFinished reports Cancelled rather than Failed.
    cancelled_ = true;
    ::kill(-pid_t(process_.processId()), SIGKILL);
}

void CopyBuild::ReadOutput()
{
    pending_ += process_.readAll();
    qsizetype end;
    // pending_ keeps a partial line between reads; only complete lines go into output_ and are
    // tested for status.
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        output_ += line + '\n';
        const QRegularExpressionMatch status = StatusLine().match(QString::fromUtf8(line));
        // Status is reported only while Ninja runs, since CMake's output is not in Ninja's format.
        if (!configuring_ && status.hasMatch())
            emit Progress(QStringLiteral("Compilando: %1 de %2").arg(status.captured(1), status.captured(2)));
    }
}

void CopyBuild::StepFinished(int exitCode, QProcess::ExitStatus status)
{
    ReadOutput();
    // Whatever is left after the last newline is kept as well.
    output_ += pending_;
    if (cancelled_)
        return Finish(BuildResult::Outcome::Cancelled, QStringLiteral("Compilación cancelada."));
    if (configuring_) {
        if (status != QProcess::NormalExit || exitCode != 0) {
            // Half made, it would not be made again: the next build configures afresh.
            QFile::remove(buildFolder_ + QStringLiteral("/build.ninja"));
            return Finish(BuildResult::Outcome::Failed,
                          QStringLiteral("CMake no ha podido preparar la compilación de tu versión."));
        }
        configuring_ = false;
        // CMake's output is dropped on success, so ReadDiagnostics sees only the compiler's.
        output_.clear();
        return Compile();
    }
    // A crash counts as a failure, just as a non-zero exit does.
    const bool built = status == QProcess::NormalExit && exitCode == 0;
    Finish(built ? BuildResult::Outcome::Built : BuildResult::Outcome::Failed,
           built ? QStringLiteral("Compilado.") : QStringLiteral("No se ha podido compilar."));
}

void CopyBuild::Finish(BuildResult::Outcome outcome, const QString& sentence)
{
    BuildResult result;
    result.outcome = outcome;
    result.sentence = sentence;
    // Only Built and Failed results come from real compiler output; Unavailable and Cancelled
    // results carry no diagnostics.
    if (outcome == BuildResult::Outcome::Built || outcome == BuildResult::Outcome::Failed)
        result.diagnostics = ReadDiagnostics(output_, folder_);
    // The lock is released before Finished is emitted, so a slot on Finished can start a new build
    // of the same copy.
    lock_.reset();
    emit Finished(result);
}

} // namespace launcher
