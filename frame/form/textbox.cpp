// SPDX-License-Identifier: MIT
#include "textbox.h"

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
