// SPDX-License-Identifier: MIT
#pragma once

#include "scriptedsession.h"

#include <QLineEdit>
#include <QPushButton>

// A shown "Sumador" window, Suma's or CheckedAdder's, with its boxes at hand.
template <typename Form>
struct Sumador {
    Form form;
    QLineEdit* txtOp1 = Find<QLineEdit>(form, "txtOp1");
    QLineEdit* txtOp2 = Find<QLineEdit>(form, "txtOp2");
    QLineEdit* txtRes = Find<QLineEdit>(form, "txtRes");

    Sumador() { form.show(); }

    // Types both operands and clicks "Sumar", as a user would.
    void Sumar(const QString& op1, const QString& op2)
    {
        Type(txtOp1, op1);
        Type(txtOp2, op2);
        Click(Find<QPushButton>(form, "cmdSum"));
    }
};
