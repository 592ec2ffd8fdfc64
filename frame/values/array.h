// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"
#include "raise.h"

#include <vector>

// A fixed-size array with the index bounds its declaration gives (most start
// at 1), zero-filled when created. An index outside the bounds is a run-time
// error.
template <typename T>
class Array {
public:
    Array(Int32 low, Int32 high) : low_(low), high_(high), items_(std::size_t(high.value() - low.value() + 1)) {}

    Int32 Low() const { return low_; }
    Int32 High() const { return high_; }

    T& operator[](Int32 index) { return items_[Offset(index)]; }
    const T& operator[](Int32 index) const { return items_[Offset(index)]; }

private:
    std::size_t Offset(Int32 index) const
    {
        if (index < low_ || index > high_)
            RaiseIndexOutOfRange(index.value(), low_.value(), high_.value());
        return std::size_t(index.value() - low_.value());
    }

    Int32 low_;
    Int32 high_;
    std::vector<T> items_;
};
