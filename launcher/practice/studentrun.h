// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace launcher {

// The student's own program, run by Abrir: as the originals, a process of
// its own, but watched, so that a crash is said in Spanish with what its
// signal means. It ends with the launcher.
class StudentRun : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~StudentRun() override; // the programs still running are ended

    bool Start(const QString& program, const QStringList& arguments = {});

    // «El programa ha terminado por un acceso a memoria no válido.», for SIGSEGV...
    static QString CrashSentence(int signal);

signals:
    void Crashed(const QString& sentence);
};

} // namespace launcher
