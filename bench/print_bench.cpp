// SPDX-License-Identifier: MIT
// print_bench: printing N lines one by one into an output area, inside one
// handler, next to the floor of setting the same text in one call. Both sides
// run in the same process, interleaved, and the verdict is their ratio: at
// most 2. Run it by hand after a build, with the accessibility bus on as a
// screen reader user has it (it is not part of ctest):
//
//   dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
//     QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a build/bench/print_bench [lines] [runs]'
//
// Lines default to 32767, runs to 7. The exit status is 0 when the ratio of
// the medians is at most 2.
#include "median.h"
#include "outputarea.h"
#include "program.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr double MaxRatio = 2.0;

// Milliseconds until the area shows the lines and the events they raised
// (painting, screen reader notices) are handled.
template <typename Printing>
double Time(OutputArea& area, Printing printing)
{
    area.Clear();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    printing();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpRunTime(QStringLiteral("print_bench"));
    const int lines = argc > 1 ? std::atoi(argv[1]) : 32767;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    QWidget form;
    form.resize(400, 300);
    auto* area = new OutputArea(&form);
    area->setGeometry(10, 10, 380, 280);
    form.show();

    QString oneCall;
    for (int i = 1; i <= lines; ++i)
        oneCall += QStringLiteral(" %1 \n").arg(i);
    oneCall.chop(1);

    std::vector<double> printed, set;
    for (int run = 0; run < runs; ++run) {
        printed.push_back(Time(*area, [&] {
            RunHandler(form, [&] {
                for (Int32 i = 1; i <= lines; ++i)
                    area->Print(i);
            });
        }));
        if (area->PrintedText() != oneCall)
            return 2;
        set.push_back(Time(*area, [&] { area->setPlainText(oneCall); }));
    }
    const double ratio = Median(printed) / Median(set);
    QTextStream(stdout) << lines << " lines, " << runs << " runs, accessibility "
                        << (QAccessible::isActive() ? "on" : "off") << ": printed one by one "
                        << Median(printed) << " ms, set in one call " << Median(set) << " ms, ratio "
                        << QString::number(ratio, 'f', 2) << " (at most " << MaxRatio << ")\n";
    return ratio <= MaxRatio ? 0 : 1;
}
