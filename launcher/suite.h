// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"

#include <QString>

namespace launcher {

// Where the launcher finds the programs and their sources. Installed, the
// programs are in the suite's own folder, off the PATH, and the sources and
// window pictures in its data folder; in the build tree the programs are
// beside the launcher and the sources in the source tree.
struct SuiteLayout {
    QString programsFolder;
    QString sourcesFolder; // laid out as the source tree

    QString ProgramPath(const CourseProgram& program) const;
    QString SourcePath(const QString& source) const;
    QString ScreenshotPath(const CourseProgram& program) const;
};

// The layout around a launcher that lives in launcherFolder.
SuiteLayout FindSuiteLayout(const QString& launcherFolder);

// Starts the program as a process of its own, which neither waits for the
// launcher nor ends with it. False when it cannot be started.
bool OpenProgram(const SuiteLayout& layout, const CourseProgram& program);

} // namespace launcher
