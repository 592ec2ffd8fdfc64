// SPDX-License-Identifier: MIT
#include "textbox.h"

#include <QFocusEvent>

#include <limits>

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // Qt leaves the caret, and so the view, at the end of a text set in code,
    // where the user of a result box could not scroll back to its start.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isReadOnly() || !isEnabled())
            setCursorPosition(0);
    });
}

// Qt selects the text as the focus arrives, before it tells screen readers of
// the focus: Orca speaks the selection on its own, then the box with its
// selected text. Selected just after, the text is spoken with the box alone.
void TextBox::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    QMetaObject::invokeMethod(
        this, [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}
