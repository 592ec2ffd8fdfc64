// SPDX-License-Identifier: MIT
// startup_bench: how fast each program of the suite opens its window and how
// much memory it takes, next to a bare Qt window with one button built in the
// same tree. A program passes when its median time to the first shown window
// is at most 10 % above the bare window's and its peak memory at most 2 MiB
// above it. Run it after a build (it is not part of ctest: timings on shared
// machines are too noisy for a pass/fail test):
//
//   cmake --build build && build/bench/startup_bench build/bin [runs]
//
// Every program runs `runs` times (20 unless given), interleaved with the
// bare window so that a slow spell of the machine hits all alike. Each run is
// a whole process, timed from before its fork to its first exposed window,
// which the preloaded libfirstshow.so reports before ending the process; the
// programs themselves carry no benchmark code. The processor time of the run
// is shown too: it varies less than the wall time when other work shares the
// machine, so run the benchmark on a quiet machine and compare both. The runs
// use the offscreen platform and Spanish settings unless QT_QPA_PLATFORM and
// LC_ALL say otherwise (e.g. QT_QPA_PLATFORM=xcb xvfb-run build/bench/startup_bench ...).
// The exit status is 0 when every program passes, 1 otherwise.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double kMaxTimeRatio = 1.10;
constexpr double kMaxExtraMiB = 2.0;
constexpr int kTimeoutMilliseconds = 10'000;

struct Sample {
    double milliseconds;
    double cpuMilliseconds;
    double peakMiB;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(2);
}

// Starts the program with the first-show library preloaded, waits for the
// time of its first shown window and for its end, and returns its measures.
Sample RunOnce(const fs::path& program)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        Fail("cannot create a pipe");
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0); // a group of its own, to end whatever it starts too
        const int fd = dup(report[1]); // a copy without close-on-exec
        setenv("FIRSTSHOW_FD", std::to_string(fd).c_str(), 1);
        setenv("LD_PRELOAD", FIRSTSHOW_LIBRARY, 1);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(127);
    }
    close(report[1]);

    pollfd ready{report[0], POLLIN, 0};
    char line[32] = {};
    const bool reported = poll(&ready, 1, kTimeoutMilliseconds) == 1 && read(report[0], line, sizeof line - 1) > 0;
    close(report[0]);
    if (!reported)
        kill(-child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    if (!reported)
        Fail(program.string() + " ended or stalled without showing a window");

    const long long shown = std::atoll(line);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {(shown - start) / 1e6, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            usage.ru_maxrss / 1024.0};
}

// The suite's programs: every executable file of the folder, by name.
std::vector<fs::path> ProgramsIn(const fs::path& folder)
{
    std::vector<fs::path> programs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && access(entry.path().c_str(), X_OK) == 0)
            programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    return programs;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians of the times and the highest peak of memory.
Sample Summarize(const std::vector<Sample>& samples)
{
    std::vector<double> times, cpuTimes;
    double peak = 0;
    for (const Sample& sample : samples) {
        times.push_back(sample.milliseconds);
        cpuTimes.push_back(sample.cpuMilliseconds);
        peak = std::max(peak, sample.peakMiB);
    }
    return {Median(times), Median(cpuTimes), peak};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
        Fail("usage: startup_bench <folder of programs> [runs]");
    const int runs = argc == 3 ? std::atoi(argv[2]) : 20;
    if (runs < 1)
        Fail("the number of runs must be at least 1");
    if (!fs::is_directory(argv[1]))
        Fail(std::string("no folder ") + argv[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "es_ES.UTF-8", 0);

    const fs::path bare = BAREWINDOW_PROGRAM;
    std::vector<fs::path> programs = ProgramsIn(argv[1]);
    programs.insert(programs.begin(), bare);

    // One unmeasured round loads the files into the page cache.
    for (const fs::path& program : programs)
        RunOnce(program);
    std::map<fs::path, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run)
        for (const fs::path& program : programs)
            samples[program].push_back(RunOnce(program));

    const Sample yardstick = Summarize(samples[bare]);
    int nameWidth = 0;
    for (const fs::path& program : programs)
        nameWidth = std::max(nameWidth, static_cast<int>(program.filename().string().size()));
    std::printf("%d runs each, QT_QPA_PLATFORM=%s, LC_ALL=%s\n", runs, std::getenv("QT_QPA_PLATFORM"),
                std::getenv("LC_ALL"));
    std::printf("%-*s %10s %7s %7s %9s %9s %7s  %s\n", nameWidth, "program", "median ms", "ratio", "cpu ms",
                "cpu ratio", "peak MiB", "+MiB", "result");
    bool allPass = true;
    for (const fs::path& program : programs) {
        const Sample summary = Summarize(samples[program]);
        const double ratio = summary.milliseconds / yardstick.milliseconds;
        const double extraMiB = summary.peakMiB - yardstick.peakMiB;
        const bool pass = ratio <= kMaxTimeRatio && extraMiB <= kMaxExtraMiB;
        allPass = allPass && pass;
        std::printf("%-*s %10.1f %7.3f %7.1f %9.3f %9.2f %+7.2f  %s\n", nameWidth, program.filename().c_str(),
                    summary.milliseconds, ratio, summary.cpuMilliseconds,
                    summary.cpuMilliseconds / yardstick.cpuMilliseconds, summary.peakMiB, extraMiB,
                    program == bare ? "" : pass ? "PASS" : "FAIL");
    }
    return allPass ? 0 : 1;
}
