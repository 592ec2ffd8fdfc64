// SPDX-License-Identifier: MIT
#pragma once

#include "array.h"

#include <QList>

#include <initializer_list>

// An array indexed from 1 of this size: these values first, zeros after them.
inline Array<Int16> Ints(int size, std::initializer_list<int> values)
{
    Array<Int16> v(1, size);
    Int32 k = 1;
    for (int value : values)
        v[k++] = value;
    return v;
}

// An array indexed from 1 holding these values.
inline Array<double> Doubles(const QList<double>& values)
{
    Array<double> v(1, Int32(int(values.size())));
    Int32 k = 1;
    for (double value : values)
        v[k++] = value;
    return v;
}
