// SPDX-License-Identifier: MIT
#include "frmsuma.h"

#include "runtime.h"
#include "ui_frmSuma.h"
#include "values.h"

namespace checkedadder {

frmSuma::frmSuma(QWidget* parent) : suma::frmSuma(parent) {}

// "Sumar": se comprueban los dos textos y luego se suman como en Suma. Un
// número o una suma que no caben en 16 bits siguen siendo error de ejecución.
void frmSuma::cmdSum_Click()
{
    const bool op1Numerico = IsNumericText(ui->txtOp1->text());
    const bool op2Numerico = IsNumericText(ui->txtOp2->text());
    if (!(op1Numerico && op2Numerico)) {
        MessageBox("Los operandos han de ser numéricos");
        return;
    }
    suma::frmSuma::cmdSum_Click();
}

} // namespace checkedadder
