// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Under the launcher's "Paso a paso" the launcher starts the program as
// "Abrir" does and gdb attaches to it while its window opens. The launcher
// names a socket in COURSE_STEPPER_FD; through it the program offers itself
// once, and before its first handler waits until gdb holds it with its
// breakpoints in place, so that no handler ever runs unpaused. Without that
// variable nothing happens.

// Before any handler (Form_Load included): offers the program if it has not
// yet, and waits, the first time; at once afterwards, and when the launcher
// has gone.
void WaitForStepper();

// Offers the program as soon as the window has first been painted, so that
// gdb attaches while the student reads the window rather than at the click.
// The window goes on answering meanwhile: only a handler waits.
void OfferToStepperOncePainted(QWidget& window);
