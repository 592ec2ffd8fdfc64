// SPDX-License-Identifier: MIT
#include "frmsuma.h"

#include "runtime.h"
#include "ui_frmSuma.h"
#include "values.h"

namespace suma {

frmSuma::frmSuma(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmSuma>())
{
    ui->setupUi(this);
    OnClick(ui->cmdSum, this, &frmSuma::cmdSum_Click);
    OnClick(ui->cmdBorrar, this, &frmSuma::cmdBorrar_Click);
    OnClick(ui->cmdSalir, this, &frmSuma::cmdSalir_Click);
}

frmSuma::~frmSuma() = default;

// "Sumar": un texto que no es un número, o una suma que no cabe en 16 bits,
// es un error de ejecución que termina el programa.
void frmSuma::cmdSum_Click()
{
    const Int16 op1 = ToInteger(ui->txtOp1->text());
    const Int16 op2 = ToInteger(ui->txtOp2->text());
    const Int16 res = op1 + op2;
    ui->txtRes->setText(NumberText(res));
}

// "Borrar"
void frmSuma::cmdBorrar_Click()
{
    ui->txtOp1->setText("");
    ui->txtOp2->setText("");
    ui->txtRes->setText("");
}

// "Salir"
void frmSuma::cmdSalir_Click() { EndProgram(); }

} // namespace suma
