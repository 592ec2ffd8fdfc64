// SPDX-License-Identifier: MIT
#include "suite.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace launcher {

QString SuiteLayout::ProgramPath(const CourseProgram& program) const
{
    // Paths are joined with '/', which Qt accepts on every platform.
    return programsFolder + u'/' + program.folder;
}

QString SuiteLayout::SourcePath(const QString& source) const { return sourcesFolder + u'/' + source; }

QString SuiteLayout::ScreenshotPath(const CourseProgram& program) const
{
    // Screenshots sit under the sources folder, named after the program's folder: "suma" gives
    // docs/screenshots/suma.png.
    return SourcePath(QStringLiteral("docs/screenshots/") + program.folder + QStringLiteral(".png"));
}

SuiteLayout FindSuiteLayout(const QString& launcherFolder)
{
    const QDir launcher(launcherFolder);
    // The installed layout is chosen only when the programs folder exists at its path relative to
    // the launcher; otherwise the build tree is assumed.
    const QString installedPrograms = launcher.filePath(QStringLiteral(INSTALLED_PROGRAMS_FROM_LAUNCHER));
    if (QFileInfo(installedPrograms).isDir())
        return {QDir::cleanPath(installedPrograms),
                QDir::cleanPath(launcher.filePath(QStringLiteral(INSTALLED_SOURCES_FROM_LAUNCHER)))};
    return {QDir::cleanPath(launcherFolder), QStringLiteral(SOURCE_TREE)};
}

bool OpenProgram(const SuiteLayout& layout, const CourseProgram& program)
{
    // No arguments, the home folder as working folder, and no wait for the started process.
    return QProcess::startDetached(layout.ProgramPath(program), {}, QDir::homePath());
}

} // namespace launcher
