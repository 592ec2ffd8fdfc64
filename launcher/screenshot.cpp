// SPDX-License-Identifier: MIT
// Renders the launcher's window with one program selected and its code view
// open, as the README shows it:
//   QT_QPA_PLATFORM=offscreen build/launcher/launcher_screenshot docs/screenshots/launcher.png
#include "frmlanzador.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots/launcher.png");
    launcher::frmLanzador window(launcher::FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS)));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lstProgramas"));
    list->setCurrentItem(list->findItems(QStringLiteral("Cadenas"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("cmdCodigo"))->click();
    QApplication::processEvents(); // the window lays itself out again around the code view
    return window.grab().save(file) ? 0 : 1;
}
