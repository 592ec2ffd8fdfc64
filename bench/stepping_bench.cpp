// SPDX-License-Identifier: MIT
// stepping_bench: the launcher's step-through engine next to gdb itself, on
// CountLoops' first exercise (a count of 30000, answered by the preloaded
// step driver). Run it by hand after a build (not part of ctest):
//
//   QT_QPA_PLATFORM=offscreen build/bench/stepping_bench build/bin [steps] [starts]
//
// Siguiente: one Next() of the engine, from the call to Paused with the
// variables table's data, against gdb's own -exec-next round trip (sent to a
// second gdb running the same program, answered by *stopped) on the same
// line; the two alternate, step for step, through the loop. Target: at most
// 1.5 times the floor.
// The sentence of "Qué ha pasado": the same Siguiente against a third
// session whose stops have no sentence (SetExplaining(false)), alternating
// step for step. Target: at most 1.10.
// Start-up: Start() to the program's first shown window, against starting
// the program alone (as "Abrir" does); the preloaded libfirstshow.so reports
// the window and ends the program. Runs alternate. Target: at most 1.5 times.
// Beside it, the same start under plain gdb (`gdb -batch -ex run`): what a
// program run by gdb costs; and Start() to the first pause when the step
// driver clicks as soon as the window shows: the window, gdb attaching and
// the handler's first stop. Each engine figure twice: gdb started by Start(),
// and gdb prepared ahead, as when the program is selected (Prepare(), then
// the time a student takes to read the selected program's line).
// Medians; the ratios are printed, not the times.
#include "debugsession.h"
#include "median.h"
#include "miparser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace launcher;

namespace {

[[noreturn]] void Fail(const char* message)
{
    std::fprintf(stderr, "stepping_bench: %s\n", message);
    std::exit(2);
}

const CourseProgram& CountLoops()
{
    const CourseProgram* program = FindCourseProgram(QStringLiteral("countloops"));
    if (!program)
        Fail("no countloops in the catalogue");
    return *program;
}

QProcessEnvironment DrivenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", STEP_DRIVER);
    environment.insert("STEP_DRIVER_ACTIONS", "cmdEj1");
    environment.insert("STEP_DRIVER_ANSWERS", "30000");
    return environment;
}

// The event loop run for a while.
void Spend(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A session for CountLoops, prepared ahead or not. Preparing starts the
// program, so its environment is set first.
std::unique_ptr<DebugSession> Session(const SuiteLayout& layout, const QProcessEnvironment& environment,
                                      bool prepared)
{
    auto session = std::make_unique<DebugSession>(CountLoops(), layout);
    session->SetProgramEnvironment(environment);
    if (prepared) {
        session->Prepare();
        Spend(1500);
    }
    return session;
}

// Waits, running the event loop, until the signal comes.
template <typename Signal>
void Await(DebugSession& session, Signal signal)
{
    QEventLoop loop;
    QObject::connect(&session, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, [] { Fail("no answer from the engine"); });
    loop.exec();
}

// gdb alone, driven through MI the plainest way: a command, then its lines
// read until the stop.
class PlainGdb {
public:
    explicit PlainGdb(const QString& program)
    {
        gdb_.start("gdb", {"--interpreter=mi3", "-nx", "-q", program});
        const QProcessEnvironment environment = DrivenEnvironment();
        for (const char* name : {"LD_PRELOAD", "STEP_DRIVER_ACTIONS", "STEP_DRIVER_ANSWERS"})
            Command("-interpreter-exec console " + mi::Quote(QStringLiteral("set environment %1=%2").arg(name, environment.value(name))));
        Command("-gdb-set debuginfod enabled off");
        Command("-inferior-tty-set /dev/null");
        Command("-break-insert countloops::Form1::cmdEj1_Click");
        Command("-exec-run", true);
    }
    ~PlainGdb()
    {
        gdb_.write("-gdb-exit\n");
        if (!gdb_.waitForFinished(3000))
            gdb_.kill();
    }

    void Command(const QByteArray& command, bool untilStopped = false)
    {
        gdb_.write(command + '\n');
        for (;;) {
            while (!gdb_.canReadLine())
                if (!gdb_.waitForReadyRead(20000))
                    Fail("no answer from gdb");
            const auto record = mi::ParseRecord(gdb_.readLine());
            if (!record)
                continue;
            if (untilStopped ? record->type == mi::Record::Type::ExecAsync && record->klass == u"stopped"
                             : record->type == mi::Record::Type::Result)
                return;
        }
    }

private:
    QProcess gdb_;
};

// A program's start, timed from go() to its first shown window; finish()
// ends it.
struct Launch {
    std::function<void()> go;
    std::function<void()> finish;
};

// The time to the first shown window of the program that ready() readies,
// untimed, with the environment that reports its window.
template <typename Ready>
double TimeToWindow(const Ready& ready)
{
    int report[2];
    if (pipe(report) != 0) // inherited: the program (under gdb too) writes its time here
        Fail("cannot create a pipe");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FIRSTSHOW_LIBRARY);
    environment.insert("FIRSTSHOW_FD", QString::number(report[1]));
    const Launch launch = ready(environment);
    QElapsedTimer timer;
    timer.start();
    launch.go();
    close(report[1]);
    pollfd wait{report[0], POLLIN, 0};
    while (poll(&wait, 1, 10) == 0) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 20000)
            Fail("no window shown");
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    close(report[0]);
    launch.finish();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        Fail("usage: stepping_bench <folder of the programs> [steps] [starts]");
    const SuiteLayout layout{QString::fromLocal8Bit(argv[1]), QStringLiteral(SOURCE_TREE)};
    const int steps = argc > 2 ? std::atoi(argv[2]) : 200;
    const int starts = argc > 3 ? std::atoi(argv[3]) : 9;
    qRegisterMetaType<StepStop>();

    std::vector<double> engineSteps;
    std::vector<double> silentSteps;
    std::vector<double> gdbSteps;
    int sentences = 0;
    {
        DebugSession session(CountLoops(), layout);
        DebugSession silent(CountLoops(), layout);
        silent.SetExplaining(false);
        for (DebugSession* each : {&session, &silent}) {
            each->SetProgramEnvironment(DrivenEnvironment());
            each->Start();
            Await(*each, &DebugSession::Paused);
        }
        PlainGdb gdb(layout.ProgramPath(CountLoops()));
        for (int i = 0; i < 2; ++i) { // past the prompt and into the loop
            for (DebugSession* each : {&session, &silent}) {
                each->Next();
                Await(*each, &DebugSession::Paused);
            }
            gdb.Command("-exec-next", true);
        }
        QObject::connect(&session, &DebugSession::Paused, [&sentences](const StepStop& stop) {
            sentences += !stop.happened.isEmpty();
        });
        QElapsedTimer timer;
        const auto step = [&timer](DebugSession& each, std::vector<double>& times) {
            timer.start();
            each.Next();
            Await(each, &DebugSession::Paused);
            times.push_back(timer.nsecsElapsed() / 1e6);
        };
        for (int i = 0; i < steps; ++i) {
            // Which of the two goes first alternates: neither gains from the other's warm caches.
            if (i % 2 == 0) {
                step(session, engineSteps);
                step(silent, silentSteps);
            } else {
                step(silent, silentSteps);
                step(session, engineSteps);
            }
            timer.start();
            gdb.Command("-exec-next", true);
            gdbSteps.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    std::vector<double> engineStarts[2]; // by Start(), prepared ahead
    std::vector<double> firstPauses[2];
    std::vector<double> plainStarts;
    std::vector<double> gdbStarts;
    for (int i = 0; i < starts; ++i) {
        for (const bool prepared : {false, true}) {
            std::unique_ptr<DebugSession> session = Session(layout, DrivenEnvironment(), prepared);
            QElapsedTimer timer;
            timer.start();
            session->Start();
            Await(*session, &DebugSession::Paused);
            firstPauses[prepared].push_back(timer.nsecsElapsed() / 1e6);
        }
        for (const bool prepared : {false, true}) {
            engineStarts[prepared].push_back(TimeToWindow([&](const QProcessEnvironment& environment) {
                std::shared_ptr<DebugSession> session = Session(layout, environment, prepared);
                return Launch{[session] { session->Start(); }, [session] { session->Stop(); }};
            }));
        }
        gdbStarts.push_back(TimeToWindow([&](QProcessEnvironment environment) {
            auto gdb = std::make_shared<QProcess>();
            const QString preload = environment.value("LD_PRELOAD");
            environment.remove("LD_PRELOAD"); // for the program, not for gdb
            gdb->setProcessEnvironment(environment);
            const QStringList arguments = {"-nx", "-q", "-batch", "-ex", "set startup-with-shell off", "-ex",
                                           "set environment LD_PRELOAD=" + preload, "-ex", "run",
                                           layout.ProgramPath(CountLoops())};
            return Launch{[gdb, arguments] { gdb->start("gdb", arguments); }, [gdb] { gdb->waitForFinished(); }};
        }));
        plainStarts.push_back(TimeToWindow([&](const QProcessEnvironment& environment) {
            auto program = std::make_shared<QProcess>();
            program->setProcessEnvironment(environment);
            const QString path = layout.ProgramPath(CountLoops());
            return Launch{[program, path] { program->start(path, {}); }, [program] { program->waitForFinished(); }};
        }));
    }

    const double stepRatio = Median(engineSteps) / Median(gdbSteps);
    const double sentenceRatio = Median(engineSteps) / Median(silentSteps);
    const double startRatio = Median(engineStarts[false]) / Median(plainStarts);
    const double preparedRatio = Median(engineStarts[true]) / Median(plainStarts);
    std::printf("Siguiente against gdb's -exec-next (%d steps): %.2f (at most 1.5)\n", steps, stepRatio);
    std::printf("Siguiente with its sentence against without (%d steps, %d sentences): %.3f (at most 1.10)\n", steps,
                sentences, sentenceRatio);
    std::printf("Start-up under the engine against the program alone (%d starts): %.2f (at most 1.5); "
                "with gdb prepared ahead: %.2f\n",
                starts, startRatio, preparedRatio);
    std::printf("  gdb's own run of the program against the program alone: %.2f\n",
                Median(gdbStarts) / Median(plainStarts));
    std::printf("  first pause after a click as the window shows, against the program alone's window: %.2f; "
                "with gdb prepared ahead: %.2f\n",
                Median(firstPauses[false]) / Median(plainStarts), Median(firstPauses[true]) / Median(plainStarts));
    return stepRatio <= 1.5 && sentenceRatio <= 1.10 && startRatio <= 1.5 && preparedRatio <= 1.5 ? 0 : 1;
}
