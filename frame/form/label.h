// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label whose text a handler sets. Qt's own label ignores a text equal to
// the one it shows; this one counts every text set through it, so that the
// announcement after a click speaks the label even when its text stayed.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Hides QLabel::setText, which handlers call through the form's own
    // pointer to this class.
    void setText(const QString& text);
    int TimesSet() const { return timesSet_; }

private:
    int timesSet_ = 0;
};
