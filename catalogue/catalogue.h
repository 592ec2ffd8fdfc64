// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One program of the suite, as its add_course_program entry describes it.
struct CourseProgram {
    QString folder;       // its folder and executable name
    QString title;        // the program's name
    QString windowTitle;  // the title of its window
    QString topic;        // the course's topic it belongs to
    QString summary;      // what a student practises with it
    QStringList sources;  // its source files, relative to the source tree:
                          // the handlers file first, then routines, form, headers
    QStringList handlers; // its click and load handlers, fully qualified
                          // as a debugger names them (suma::frmSuma::cmdSum_Click)
};

// Every program, grouped by topic in the course's order.
const std::vector<CourseProgram>& CoursePrograms();
// The program in that folder, or none.
const CourseProgram* FindCourseProgram(const QString& folder);
// The course's topics, in order.
const QStringList& CourseTopics();
