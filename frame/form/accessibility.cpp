#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A form is a plain QWidget, which Qt would present as a filler: it is the
// application's window. Message boxes keep Qt's alert role and prompts their
// dialog role.
QAccessibleInterface* AsProgramWindow(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    if (widget->windowType() == Qt::Window) // not a dialog, menu or tooltip
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void PresentWindowsToScreenReaders() { QAccessible::installFactory(AsProgramWindow); }
