// SPDX-License-Identifier: MIT
#pragma once

#include "diagnostics.h"

#include <QStringList>

namespace launcher {

// What a beginner reads for a diagnostic: for the errors that beginners
// meet most, a plain Spanish sentence of the suite's own that names what is
// involved (the missing ";", the closest declared name, the routine and its
// parameters, the frame's conversion, the form's real controls), placed on
// the line where the student should look; for any other, the compiler's own
// message. Sets the diagnostic's sentence and, for a missing semicolon, its
// line. controls: the names of the form's controls; code: the text of the
// diagnostic's file.
void WordForBeginners(Diagnostic& diagnostic, const QStringList& controls, const QString& code);

// The names of the controls that a Qt Designer form declares.
QStringList FormControls(const QString& formXml);

} // namespace launcher
