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

// How closely a program answers the filter, closest first, case, accents
// and blanks around ignored: its own name begins with the text, its window's
// title does (CountLoops' window is "WhileLoops tipo For"), or it merely
// answers. The filter selects the first of the closest.
enum class Closeness { Name, WindowTitle, Answers };
Closeness ClosenessOf(const CourseProgram& program, const QString& filter);

} // namespace launcher
