// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The forms name "MS Sans Serif", and the default font is that family at 8
// points; both are drawn with an installed metric twin, the same on every
// machine. "Courier New", the fixed-pitch font, likewise.
void PinFonts();

// Qt Designer keeps whole point sizes only: a form whose control needs a
// fractional size (13.5) sets it after building the form.
void SetPointSize(QWidget& control, double points);
