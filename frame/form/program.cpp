#include "program.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Metric twin of the classic sans serif, installed by the set-up.
const QString kPinnedFamily = QStringLiteral("Liberation Sans");

// How screen readers see the program's windows: its form, a plain QWidget
// that would pass for a filler, as the application's window, and a message
// box, which Qt presents as an alert, as a dialog like the input prompt.
QAccessibleInterface* AsProgramWindow(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    if (qobject_cast<QMessageBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (widget->windowType() == Qt::Window) // not a dialog, menu or tooltip
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void SetUpRunTime(QApplication& application, const QString& programName)
{
    QApplication::setApplicationName(programName);

    // The rest is the same for every window; tools that show several set it up once.
    static bool ready = false;
    if (ready)
        return;
    ready = true;

    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), kPinnedFamily);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QAccessible::installFactory(AsProgramWindow);

    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
