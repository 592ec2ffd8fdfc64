// SPDX-License-Identifier: MIT
#include "frmopbuttons.h"

#include "runtime.h"
#include "ui_frmOpButtons.h"

namespace opbuttons {

frmOpButtons::frmOpButtons(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmOpButtons>())
{
    ui->setupUi(this);
    OnClick(ui->cmdSum, this, &frmOpButtons::cmdSum_Click);
    OnClick(ui->cmdResta, this, &frmOpButtons::cmdResta_Click);
    OnClick(ui->cmdMulti, this, &frmOpButtons::cmdMulti_Click);
    OnClick(ui->cmdDiv, this, &frmOpButtons::cmdDiv_Click);
    OnClick(ui->cmdResto, this, &frmOpButtons::cmdResto_Click);
    OnClick(ui->cmdBorrar, this, &frmOpButtons::cmdBorrar_Click);
    OnClick(ui->cmdSalir, this, &frmOpButtons::cmdSalir_Click);
}

frmOpButtons::~frmOpButtons() = default;

// Común a los botones de operación: el signo se pone primero para que, si
// hay un error de ejecución, la ventana muestre qué operación falló. No se
// comprueba nada: un texto que no es un número, un operando o resultado que
// no cabe en 16 bits y una división por 0 terminan el programa.
void frmOpButtons::Opera(const QString& signo, Int16 (*operacion)(Int16 op1, Int16 op2))
{
    ui->lblSigno->setText(signo);
    const Int16 op1 = ToInteger(ui->txtOp1->text());
    const Int16 op2 = ToInteger(ui->txtOp2->text());
    const Int16 res = operacion(op1, op2);
    ui->txtRes->setText(NumberText(res));
}

void frmOpButtons::cmdSum_Click()
{
    Opera("+", [](Int16 op1, Int16 op2) { return op1 + op2; });
}

void frmOpButtons::cmdResta_Click()
{
    Opera("-", [](Int16 op1, Int16 op2) { return op1 - op2; });
}

void frmOpButtons::cmdMulti_Click()
{
    Opera("*", [](Int16 op1, Int16 op2) { return op1 * op2; });
}

// Cociente entero, truncado hacia cero.
void frmOpButtons::cmdDiv_Click()
{
    Opera("/", [](Int16 op1, Int16 op2) { return IntDiv(op1, op2); });
}

// El resto lleva el signo del primer operando.
void frmOpButtons::cmdResto_Click()
{
    Opera("%", [](Int16 op1, Int16 op2) { return Mod(op1, op2); });
}

// "Borrar": el signo de la última operación se queda.
void frmOpButtons::cmdBorrar_Click()
{
    ui->txtOp1->setText("");
    ui->txtOp2->setText("");
    ui->txtRes->setText("");
}

// "Salir"
void frmOpButtons::cmdSalir_Click() { EndProgram(); }

} // namespace opbuttons
