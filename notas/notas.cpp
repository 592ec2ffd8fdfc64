// SPDX-License-Identifier: MIT
#include "notas.h"

#include "arithmetic.h"
#include "random.h"

// Each element from the lowest index to the highest gets its own draw, so every element is
// overwritten.
void IniVectorNotas(Array<double>& v)
{
    for (Int32 k = v.Low(); k <= v.High(); ++k)
        v[k] = RandomUnit() * 10;
}

Int32 Aleatorio(Int32 min, Int32 max)
{
    // For min 1 and max 6, a draw of 0.99 scales to 5.94, whose whole part 5 plus min gives 6.
    return Int32(IntPart(double(max - min + 1) * RandomUnit()) + min);
}
