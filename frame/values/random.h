// SPDX-License-Identifier: MIT
#pragma once

// The pseudo-random generator. Every program start begins the same sequence;
// ReseedRandom moves to a sequence chosen by the clock.

// A double from 0 up to but not including 1.
double RandomUnit();
void ReseedRandom();
