// SPDX-License-Identifier: MIT
// checked_bench: what the checked 16-bit whole numbers (Int16) cost next to
// raw machine integers on the heaviest loop of the programs: the list of
// perfect numbers up to 12599, about 79 million remainders and additions.
// The same loop runs both ways in one process and the ratio of their times,
// checked/raw, is printed; it passes at 1.5 or below. Run it by hand after a
// Release build (it is not part of ctest: timings on shared machines are too
// noisy for a pass/fail test):
//
//   cmake --build build --target checked_bench && build/bench/checked_bench [runs]
//
// The two ways run `runs` times each (7 unless given), interleaved so that a
// slow spell of the machine hits both alike, and the best run of each counts.
// Times are the processor time of this thread, which other work on the
// machine disturbs less than the wall time. Both ways must find the same
// numbers and the same total of divisor sums: the results are used, so the
// compiler cannot drop either loop. The exit status is 0 when the ratio
// passes, 1 otherwise.
#include "checked.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr double kMaxRatio = 1.5;

// Read at run time, so that the compiler cannot work the list out beforehand.
volatile int bound = 12599;

struct PerfectList {
    std::vector<long long> numbers;
    long long divisorSums = 0; // over every number of the list
    bool operator==(const PerfectList&) const = default;
};

long long Plain(Int16 value) { return value.value(); }
long long Plain(std::int16_t value) { return value; }

Int16 Remainder(Int16 dividend, Int16 divisor) { return Mod(dividend, divisor); }
std::int16_t Remainder(std::int16_t dividend, std::int16_t divisor) { return std::int16_t(dividend % divisor); }

// The program's loop, word for word, in either kind of whole number.
template <typename Whole>
PerfectList PerfectNumbers(Whole tope)
{
    PerfectList list;
    for (Whole i = 1; i <= tope; ++i) {
        Whole suma = 0;
        for (Whole j = 1; j <= i - 1; ++j)
            if (Remainder(i, j) == 0)
                suma = suma + j;
        list.divisorSums += Plain(suma);
        if (i == suma)
            list.numbers.push_back(Plain(suma));
    }
    return list;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <typename Whole>
double Time(PerfectList& result)
{
    const double start = ThreadSeconds();
    result = PerfectNumbers(Whole(std::int16_t(bound)));
    return ThreadSeconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    double bestChecked = 1e300;
    double bestRaw = 1e300;
    PerfectList checked, raw;
    for (int run = 0; run < runs; ++run) {
        bestChecked = std::min(bestChecked, Time<Int16>(checked));
        bestRaw = std::min(bestRaw, Time<std::int16_t>(raw));
    }
    if (!(checked == raw)) {
        std::printf("the two ways found different results\n");
        return 1;
    }

    std::printf("perfect numbers up to %d:", bound);
    for (long long number : checked.numbers)
        std::printf(" %lld", number);
    std::printf(" (divisor sums in all: %lld)\n", checked.divisorSums);
    std::printf("best of %d runs, processor time:\n", runs);
    std::printf("  checked Int16     %.3f s\n", bestChecked);
    std::printf("  raw int16_t/int   %.3f s\n", bestRaw);
    const double ratio = bestChecked / bestRaw;
    const bool passes = ratio <= kMaxRatio;
    std::printf("ratio checked/raw: %.2f (at most %.1f: %s)\n", ratio, kMaxRatio, passes ? "passes" : "FAILS");
    return passes ? 0 : 1;
}
