// SPDX-License-Identifier: MIT
// Renders every program's window to <folder>/<program>.png, as the window
// first opens (offscreen, with the fonts the programs use).
#include "windows.h"
#include "program.h"

#include <QDir>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);
    for (const ProgramWindow& window : ProgramWindows()) {
        SetUpRunTime(window.course.title);
        const std::unique_ptr<QWidget> form(window.makeWindow());
        form->show();
        const QString file = folder + u'/' + window.course.folder + QStringLiteral(".png");
        if (!form->grab().save(file))
            return 1;
        QTextStream(stdout) << file << '\n';
    }
    return 0;
}
