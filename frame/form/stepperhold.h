// SPDX-License-Identifier: MIT
#pragma once

// Under the launcher's "Paso a paso" the launcher starts the program, as a
// rule before the student asks for it, and gdb attaches to it. The launcher
// names a socket in COURSE_STEPPER_FD; through it the program offers itself,
// before its window is made, and waits until the launcher releases it: by
// then gdb holds it with its breakpoints in place, so that no handler ever
// runs unpaused, and the window opens at once. Without that variable nothing
// happens.

// Offers the program and waits for the release, the first time; at once
// afterwards, and when the launcher has gone.
void WaitForStepper();
