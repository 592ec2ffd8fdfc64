// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// A test that works its fixture wrongly (a prompt with no answer queued, a
// control that is not there, a box that cannot be typed into) stops at once
// and names the fault: QtTest reports the fatal message against the test
// function and row that ran. No exception is thrown, so neither RunHandler
// nor the handler under test can turn the fault into a program's run-time
// error.
[[noreturn]] inline void FixtureMisuse(const QString& fault)
{
    qFatal("Test fixture misused: %s", qUtf8Printable(fault));
}
