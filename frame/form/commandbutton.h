// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A command button as on a classic form: Enter presses it like Space when it
// has the focus, and its caption, when it is too wide for one line, wraps
// onto the lines that the button's height allows.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The room inside the button's bevel that the caption may use.
    QRect CaptionRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
