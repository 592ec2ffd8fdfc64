#pragma once

#include <QPushButton>

// A command button whose caption, when it is too wide for one line, wraps
// onto the lines that the button's height allows, as a classic one does.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The room inside the button's bevel that the caption may use.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
