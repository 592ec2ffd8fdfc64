// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QApplication>
#include <QFont>

void PinFonts()
{
    // Each substitution draws the family the forms name with its metric twin, so the 8-point
    // default set next uses it.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void SetPointSize(QWidget& control, double points)
{
    QFont font = control.font();
    // setPointSizeF keeps a fraction such as 13.5; the copied font keeps its other attributes.
    font.setPointSizeF(points);
    control.setFont(font);
}
