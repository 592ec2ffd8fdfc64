// SPDX-License-Identifier: MIT
// trace_bench: what the «Prueba de escritorio» adds to a step of the step
// view, with an empty table against one of 100,000 rows. Run it by hand
// after a build (not part of ctest):
//
//   QT_QPA_PLATFORM=offscreen build/bench/trace_bench [rows] [steps]
//
// A step: the session's Paused reaching the step view (the stop kept, its
// row added and selected, the code, variables and status shown) and the
// window repainted, as in a loop stepped with Siguiente. The stops are a
// loop's, with four variables. The steps at the start of a run (empty table)
// and those after `rows` steps alternate in batches, the run with the full
// table kept aside; medians. Target: at most 1.1.
#include "codeview.h"
#include "fakesession.h"
#include "frmpaso.h"
#include "frmprueba.h"
#include "median.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace launcher;

namespace {

// The launcher's code, file selector and step view.
struct StepWindow {
    QWidget window;
    QComboBox files{&window};
    CodeView code{&window};
    frmPaso panel{&window};

    StepWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&files);
        layout->addWidget(&code);
        layout->addWidget(&panel);
        files.addItem(QStringLiteral("loopreview/form1.cpp"));
        QStringList lines;
        for (int line = 1; line <= 60; ++line)
            lines << QStringLiteral("    n = n + %1;").arg(line);
        code.ShowCode(lines.join(u'\n'), true);
        panel.Attach(files, code);
        window.resize(1000, 700);
        window.show();
    }
};

// The k-th stop of a loop: four lines, four variables, one of them changed.
StepStop LoopStop(long k)
{
    const QString pass = QString::number(k / 4);
    return {QStringLiteral("cmdEj1_Click"), QStringLiteral("loopreview/form1.cpp"), int(38 + k % 4),
            {{QStringLiteral("n"), QString::number(k % 97), k % 4 == 0},
             {QStringLiteral("pasos"), pass, k % 4 == 1},
             {QStringLiteral("i"), QString::number(k % 4), k % 4 == 2},
             {QStringLiteral("suma"), QString::number(k * 3), k % 4 == 3}},
            QStringLiteral("pasos pasa de %1 a %2.").arg(k / 4 - 1).arg(pass)};
}

FakeSession* Started(frmPaso& panel)
{
    auto session = std::make_unique<FakeSession>();
    FakeSession* started = session.get();
    panel.Run(std::move(session));
    return started;
}

// The mean time of a batch of steps, from the k-th stop on, in µs.
double Batch(FakeSession& session, long& k, int steps)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i) {
        emit session.Paused(LoopStop(k++));
        QApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / steps;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 200;
    constexpr int rounds = 9;

    StepWindow full;
    FakeSession* fullSession = Started(full.panel);
    long fullK = 0;
    while (fullK < rows) {
        emit fullSession->Paused(LoopStop(fullK++));
        if (fullK % 1000 == 0)
            QApplication::processEvents();
    }
    StepWindow empty;

    std::vector<double> emptyTimes, fullTimes;
    for (int round = 0; round < rounds; ++round) {
        long emptyK = 0;
        FakeSession* emptySession = Started(empty.panel); // a new run: an empty table
        emptyTimes.push_back(Batch(*emptySession, emptyK, steps));
        fullTimes.push_back(Batch(*fullSession, fullK, steps));
    }
    std::printf("Prueba de escritorio: a step with %ld rows against an empty table: %.2fx (%d rounds of %d steps)\n",
                rows, Median(fullTimes) / Median(emptyTimes), rounds, steps);
    return 0;
}

