// SPDX-License-Identifier: MIT
// The suite's launcher. With no argument it opens the window of programs;
// with a program's name it becomes that program (the desktop entries start
// the programs so); --list prints the programs' names, --version the suite's
// name and version.
#include "accessibility.h"
#include "announcement.h"
#include "frmlanzador.h"
#include "qtspanish.h"

#include <QApplication>
#include <QTextStream>

#include <unistd.h>

namespace {

int RunFromCommandLine(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString asked = QString::fromLocal8Bit(argv[1]);
    const std::vector<CourseProgram>& programs = CoursePrograms();
    if (asked == QStringLiteral("--version")) {
        QTextStream(stdout) << SUITE_NAME " " SUITE_VERSION "\n";
        return 0;
    }
    if (asked == QStringLiteral("--list")) {
        for (const CourseProgram& program : programs)
            QTextStream(stdout) << program.folder << '\n';
        return 0;
    }
    const CourseProgram* program = FindCourseProgram(asked);
    if (!program) {
        QTextStream(stderr) << "No hay ningún programa llamado «" << asked << "»; "
                            << application.applicationName() << " --list da sus nombres.\n";
        return 2;
    }
    const QByteArray path =
        launcher::FindSuiteLayout(QCoreApplication::applicationDirPath()).ProgramPath(*program).toLocal8Bit();
    execl(path.constData(), path.constData(), nullptr);
    QTextStream(stderr) << "No se puede abrir " << path << ".\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return RunFromCommandLine(argc, argv);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_ID));
    PresentWindowsToScreenReaders();
    ListenForRepeatKey();
    SpeakQtInSpanish(); // the code view's menu, the message boxes
    launcher::frmLanzador window(launcher::FindSuiteLayout(QCoreApplication::applicationDirPath()));
    window.show();
    return application.exec();
}
