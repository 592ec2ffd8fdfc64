// SPDX-License-Identifier: MIT
#include "random.h"

#include <chrono>
#include <cstdint>

namespace {

// SplitMix64: small, fast and well spread; the fixed start makes every run
// repeat the sequence until a reseed.
std::uint64_t state = 0x2545F4914F6CDD1DULL;

std::uint64_t Next()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

double RandomUnit() { return double(Next() >> 11) * 0x1.0p-53; }

void ReseedRandom()
{
    state ^= std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}
