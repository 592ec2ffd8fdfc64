// SPDX-License-Identifier: MIT
#include "label.h"

void Label::setText(const QString& text)
{
    // Counted even when QLabel skips an unchanged text.
    ++timesSet_;
    QLabel::setText(text);
}
