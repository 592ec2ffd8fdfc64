#include "program.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Metric twin of the classic sans serif, installed by the set-up.
const QString kPinnedFamily = QStringLiteral("Liberation Sans");

// A program's form is a plain QWidget, which screen readers would take for a
// filler: it is presented as the application's window instead.
QAccessibleInterface* FormAsWindow(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && !qobject_cast<QDialog*>(widget) &&
        widget->metaObject()->superClass() == &QWidget::staticMetaObject)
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
    QAccessible::installFactory(FormAsWindow);

    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
