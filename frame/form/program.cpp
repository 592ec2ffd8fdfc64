#include "program.h"

#include "fonts.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace {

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

void SetUpRunTime(const QString& programName)
{
    QApplication::setApplicationName(programName);

    // The rest is the same for every window; tools that show several set it up once.
    static bool ready = false;
    if (ready)
        return;
    ready = true;

    PinFonts();
    QAccessible::installFactory(AsProgramWindow);
}
