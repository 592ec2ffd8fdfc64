// SPDX-License-Identifier: MIT
#pragma once

#include "scriptedsession.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Where Tab takes the focus in a shown window, pressed as a user presses it:
// the names of the controls from the one given (or, with none, the one that
// has the focus when the window becomes active) round to it again, which is
// named again at the end. Empty when the window never becomes active or
// nothing in it has the focus.
//   QCOMPARE(TabOrder(form), (QStringList{"txtOp1", "txtOp2", "cmdSum", "txtOp1"}));
inline QStringList TabOrder(QWidget& window, const QString& from = {})
{
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    if (!from.isEmpty())
        Find<QWidget>(window, from)->setFocus();
    QWidget* const start = QApplication::focusWidget();
    if (!start)
        return {};
    // Enough presses for any form here; a focus that never comes back to
    // the start shows as the longer list.
    constexpr int mostPresses = 40;
    QStringList order{start->objectName()};
    for (QWidget* focus = start; order.size() <= mostPresses;) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus)
            return order << QStringLiteral("(no focus)");
        order << focus->objectName();
        if (focus == start)
            break;
    }
    return order;
}
