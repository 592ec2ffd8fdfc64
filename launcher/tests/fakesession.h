// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h"

#include <QObject>
#include <QStringList>

// Stands in for DebugSession wherever the step view is driven without gdb:
// records what the step view asks, and says what a test (or a bench) makes
// it say by emitting its signals.
class FakeSession : public QObject {
    Q_OBJECT
public:
    QStringList asked;
    void Start() { asked << QStringLiteral("Start"); }
    void SetFollowing(bool following) { asked << (following ? QStringLiteral("Seguir") : QStringLiteral("NoSeguir")); }
    void Next() { asked << QStringLiteral("Next"); }
    void StepIn() { asked << QStringLiteral("StepIn"); }
    void StepOut() { asked << QStringLiteral("StepOut"); }
    void Continue() { asked << QStringLiteral("Continue"); }
    QString declining; // RunTo declines with it, as the engine does: at once
    void RunTo(const QString& source, int line)
    {
        asked << QStringLiteral("RunTo %1:%2").arg(source).arg(line);
        if (!declining.isEmpty())
            emit Declined(declining);
    }
    void Watch(const QString& name) { asked << QStringLiteral("Watch ") + name; }
    void Unwatch(const QString& name) { asked << QStringLiteral("Unwatch ") + name; }

signals:
    void Paused(const launcher::StepStop& stop);
    void HandlerStarted(const launcher::StepStop& stop);
    void Resumed();
    void RuntimeError(const launcher::StepStop& where, const QString& message, const QString& explanation);
    void Ended(int exitStatus);
    void Unavailable(const QString& reason);
    void Declined(const QString& sentence);
    void Watching(const QString& name);
    void Unwatched(const QString& name);
};
