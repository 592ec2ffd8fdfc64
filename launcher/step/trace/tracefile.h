// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace launcher {

// A «Prueba de escritorio» kept in a file: a run's stops with the code of the
// lines they visited, so that it replays with neither the program nor gdb.
// The format, versioned JSON, is described in the README.
struct TraceFile {
    static constexpr int Version = 1;

    // An Adivinar question and what the student answered.
    struct Guess {
        int step = 0;     // the step whose value was asked
        QString variable;
        QString answer;   // as typed; empty when skipped
        QString value;    // the value the program gave it
        bool right = false;
    };

    QString program;        // its folder, as the catalogue names it ("countloops")
    QString programVersion; // the suite's version that ran it
    QMap<QString, QMap<int, QString>> code; // source -> line -> the line's text, of the lines visited
    QList<StepStop> stops;
    QList<Guess> guesses;

    QByteArray ToJson() const;
    // The lines of each stop's source that this file holds, from the sources'
    // texts: every line a stop stands on.
    static QMap<QString, QMap<int, QString>> VisitedCode(const QList<StepStop>& stops,
                                                         const QMap<QString, QStringList>& sources);
};

// What reading a file gave: the run, or the one sentence that says why it
// was refused.
struct TraceReading {
    std::optional<TraceFile> trace;
    QString refusal;
};

// Reads a file's bytes; anything but a whole file of a version known here is
// refused. Never throws.
TraceReading ReadTrace(const QByteArray& bytes);

} // namespace launcher
