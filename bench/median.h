// SPDX-License-Identifier: MIT
// The middle of a benchmark's samples (the upper of the two middle ones when
// they are even): one slow spell of the machine moves it less than a mean.
#pragma once

#include <algorithm>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
