// SPDX-License-Identifier: MIT
// practice_bench: Practicar's Compilar y abrir after a one-line change in a
// handler, next to the least that change needs: the same compiler command on
// that one file, the same link, and the program's start to its first window
// (Abrir's). Run it after a build (not part of ctest: timings on a shared
// machine are too noisy for a pass/fail test):
//
//   cmake --build build && build/bench/practice_bench [runs]
//
// A copy of Suma is made in a temporary home and built once; the ratio of
// that first build to the least is shown too. Then, `runs` times (5 unless
// given), the handler's sum changes between two forms and both are timed,
// interleaved. Compilar y abrir is the launcher's own build (CopyBuild: Ninja,
// the statement table) and the program's start; the least writes its object
// and program elsewhere, so that Ninja's state is untouched. Each start ends
// at the first shown window (the preloaded libfirstshow.so ends the process
// there). The exit status is 0 when the median ratio is at most 1.5.
#include "copybuild.h"
#include "exercisecopy.h"
#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace launcher;

namespace {

constexpr double kMaxRatio = 1.5;

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "practice_bench: %s\n", qPrintable(message));
    std::exit(2);
}

// Runs one command to its end, in a folder; fails loudly on anything but success.
void Run(const QStringList& command, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    const bool ended = process.waitForFinished(300'000);
    if (!ended)
        process.kill(); // Fail ends the bench at once: nothing is left behind it
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(command.first() + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAll()));
}

// The program started as Abrir starts it, to its first shown window.
void StartToFirstWindow(const QString& program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FIRSTSHOW_LIBRARY));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(30'000)) {
        process.kill();
        Fail(program + QStringLiteral(" showed no window"));
    }
}

BuildResult Build(const ExerciseCopy& copy)
{
    CopyBuild build;
    BuildResult result;
    bool finished = false;
    QObject::connect(&build, &CopyBuild::Finished, [&](const BuildResult& ended) {
        result = ended;
        finished = true;
    });
    build.Start(copy);
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (result.outcome != BuildResult::Outcome::Built)
        Fail(QStringLiteral("the copy did not build: ") + result.sentence);
    return result;
}

// The least a changed handler needs: its compile and the link, as the
// copy's build runs them, writing beside the build's own outputs.
struct Least {
    QString folder;
    QStringList compile;
    QStringList link;
    QString program;
};

Least LeastOf(const ExerciseCopy& copy, const QString& handlers)
{
    Least least;
    least.folder = copy.BuildFolder();
    QFile commands(least.folder + QStringLiteral("/compile_commands.json"));
    if (!commands.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("the copy's build has no compile_commands.json"));
    for (const QJsonValue& entry : QJsonDocument::fromJson(commands.readAll()).array())
        if (entry[u"file"].toString().endsWith(u'/' + handlers))
            least.compile = QProcess::splitCommand(entry[u"command"].toString());
    const qsizetype output = least.compile.indexOf(QStringLiteral("-o"));
    if (output < 0)
        Fail(QStringLiteral("no compile command for ") + handlers);
    const QString object = least.compile[output + 1];
    least.compile[output + 1] = QStringLiteral("least.o");

    QProcess ninja;
    ninja.start(QStringLiteral("ninja"), {QStringLiteral("-C"), least.folder, QStringLiteral("-t"), QStringLiteral("commands"),
                                          QFileInfo(copy.ProgramPath()).fileName()});
    ninja.waitForFinished();
    // ": && c++ ... -o linked/suma ... && cd ... && cmake -E copy ...": the
    // link's own line, whose compiler's part is the one with the object.
    QStringList link;
    QStringList part;
    for (const QString& word : QProcess::splitCommand(QString::fromUtf8(ninja.readAll()).trimmed().section(u'\n', -1))) {
        if (word != u"&&") {
            part << word;
            continue;
        }
        if (part.contains(object))
            link = part;
        part.clear();
    }
    if (part.contains(object))
        link = part;
    const qsizetype linked = link.indexOf(QStringLiteral("-o"));
    if (link.isEmpty() || linked < 0 || !link.contains(object))
        Fail(QStringLiteral("no link command for the program"));
    least.program = least.folder + QStringLiteral("/least");
    link[linked + 1] = least.program;
    link.replace(link.indexOf(object), QStringLiteral("least.o"));
    least.link = link;
    return least;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));

    const CourseProgram* suma = FindCourseProgram(QStringLiteral("suma"));
    if (!suma)
        Fail(QStringLiteral("the catalogue has no suma"));
    if (const QString missing = CopyBuild::MissingTools(); !missing.isEmpty())
        Fail(missing);
    QTemporaryDir home;
    ExerciseCopy copy(*suma, SuiteLayout{QString(), QStringLiteral(SOURCE_TREE)}, home.filePath(QStringLiteral("Ejercicios")));
    QString error;
    if (!copy.Make(&error))
        Fail(error);
    const QString handlers = QStringLiteral("frmsuma.cpp");
    const QString original = copy.Read(handlers);
    const QString sum = QStringLiteral("op1 + op2;");
    if (original.count(sum) != 1)
        Fail(QStringLiteral("frmsuma.cpp does not hold one ") + sum);

    QElapsedTimer clock;
    clock.start();
    Build(copy);
    StartToFirstWindow(copy.ProgramPath());
    const double firstBuild = clock.elapsed();
    const Least least = LeastOf(copy, handlers);

    std::vector<double> opened, leastTimes;
    for (int run = 0; run < runs; ++run) {
        const QString changed = run % 2 ? original : QString(original).replace(sum, QStringLiteral("op2 + op1;"));
        clock.restart();
        if (!copy.Save(handlers, changed, &error))
            Fail(error);
        Build(copy);
        StartToFirstWindow(copy.ProgramPath());
        opened.push_back(clock.elapsed());

        clock.restart();
        Run(least.compile, least.folder);
        Run(least.link, least.folder);
        StartToFirstWindow(least.program);
        leastTimes.push_back(clock.elapsed());
    }
    const double ratio = Median(opened) / Median(leastTimes);
    std::printf("Compilar y abrir after a one-line change, against compile + link + start: %.2fx (median of %d)\n",
                ratio, runs);
    std::printf("The first build of a new copy, and its start, against the same: %.1fx\n",
                firstBuild / Median(leastTimes));
    std::printf("%s (at most %.1fx)\n", ratio <= kMaxRatio ? "PASS" : "FAIL", kMaxRatio);
    return ratio <= kMaxRatio ? 0 : 1;
}
