// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"

#include <QString>

namespace launcher {

// The text in lower case and without accents or other marks, so that
// «ecuacion» and «Ecuación» read alike.
QString Folded(const QString& text);

// Whether the program answers what is typed in the filter: every word of it
// appears in the program's name, window title, topic, line or folder, case
// and accents ignored. An empty filter keeps every program.
bool Matches(const CourseProgram& program, const QString& filter);

// Whether the program's name or window title begins with the filter's text,
// case, accents and blanks around ignored: the match the filter selects first.
bool BeginsWith(const CourseProgram& program, const QString& filter);

} // namespace launcher
