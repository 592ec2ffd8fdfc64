// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A single-line text box that takes text of any length unless its form sets
// a maxLength (Qt's own line edit stops at 32767 characters). A disabled or
// read-only result box shows a text too long for it from its start, as on a
// classic form. Tab into a box selects its whole text, as in Qt, and a
// screen reader speaks that text once, with the box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
