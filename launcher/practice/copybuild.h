// SPDX-License-Identifier: MIT
#pragma once

#include "diagnostics.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QProcess>

#include <memory>

namespace launcher {

class ExerciseCopy;

// How a build of a student's copy ended.
struct BuildResult {
    enum class Outcome { Built, Failed, Cancelled, Unavailable };
    Outcome outcome = Outcome::Failed;
    QList<Diagnostic> diagnostics; // errors and warnings, the copy's files' first
    QString sentence;              // one Spanish sentence saying the outcome
};

// Builds a student's copy in the background: CMake configures its build
// folder once (Ninja, a debug build against the course's frame), then
// Ninja builds only what changed. One build at a time per object, and per
// copy across launchers (a QLockFile in the copy). Every tool is started
// with an argument list: no file name reaches a shell.
class CopyBuild : public QObject {
    Q_OBJECT
public:
    explicit CopyBuild(QObject* parent = nullptr);
    ~CopyBuild() override; // a build still running is ended, with its compilers

    // Where the frame's CMake package is found: the build tree's in a
    // checkout, the -dev package's on an installed system.
    static QString FrameFolder();
    // What building needs and is not installed, said in one sentence that
    // names the package; empty when all is there.
    static QString MissingTools();

    // Starts building; Finished follows, also when it cannot start.
    void Start(const ExerciseCopy& copy);
    void Cancel();
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }

signals:
    void Progress(const QString& line); // "Compilando: 3 de 7"
    void Finished(const launcher::BuildResult& result);

private:
    void Run(const QString& program, const QStringList& arguments);
    void Compile();
    void StepFinished(int exitCode, QProcess::ExitStatus status);
    void ReadOutput();
    void Finish(BuildResult::Outcome outcome, const QString& sentence);

    QProcess process_;
    std::unique_ptr<QLockFile> lock_;
    QString folder_;
    QString buildFolder_;
    bool configuring_ = false;
    bool cancelled_ = false;
    QByteArray output_;
    QByteArray pending_; // a line not yet whole
};

} // namespace launcher
