// SPDX-License-Identifier: MIT
// cadenas_bench: Cadenas' "A mayúsculas" and "A minúsculas", which take a
// sentence of any length, clicked on a sentence of 10 000 characters and on
// one a hundred times longer (a million characters, two megabytes). Work that
// grows linearly with the sentence takes about a hundred times as long on
// the long one, work that grows with its square ten thousand times. Both
// lengths run in the same process, interleaved, and the verdict is the ratio
// of their medians: at most 400. Run it by hand after a build (it is not part
// of ctest):
//
//   QT_QPA_PLATFORM=offscreen build/bench/cadenas_bench [runs]
//
// Runs default to 5. The exit status is 0 when both buttons pass.
#include "frmcadenas.h"
#include "median.h"
#include "program.h"
#include "scriptedsession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kShort = 10'000;
constexpr int kLong = 100 * kShort;
constexpr double kMaxRatio = 400;

QString Sentence(int length) { return QStringLiteral("Dábale arroz a la zorra el abad ").repeated(length / 32 + 1).left(length); }

// Milliseconds from the click until the window has handled what it raised
// (painting the box, the screen reader's notice).
double TimeClick(cadenas::frmCadenas& form, const QString& button, int length)
{
    Find<QLineEdit>(form, "txtFrase")->setText(Sentence(length));
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    Click(Find<QPushButton>(form, button));
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpRunTime(QStringLiteral("Cadenas"));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    ScriptedSession session;
    cadenas::frmCadenas form;
    form.show();

    bool passed = true;
    QTextStream out(stdout);
    for (const QString& button : {QStringLiteral("cmdMay"), QStringLiteral("cmdMin")}) {
        std::vector<double> shortTimes, longTimes;
        for (int run = 0; run < runs; ++run) {
            shortTimes.push_back(TimeClick(form, button, kShort));
            longTimes.push_back(TimeClick(form, button, kLong));
        }
        const double ratio = Median(longTimes) / Median(shortTimes);
        passed = passed && ratio <= kMaxRatio;
        out << button << ": " << kShort << " characters " << Median(shortTimes) << " ms, " << kLong << " characters "
            << Median(longTimes) << " ms, ratio " << ratio << (ratio <= kMaxRatio ? " (linear)" : " (NOT linear)")
            << Qt::endl;
    }
    return passed ? 0 : 1;
}
