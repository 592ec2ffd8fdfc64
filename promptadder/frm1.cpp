// SPDX-License-Identifier: MIT
#include "frm1.h"

#include "runtime.h"
#include "ui_frm1.h"
#include "values.h"

namespace promptadder {

frm1::frm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frm1>())
{
    ui->setupUi(this);
    OnClick(ui->cmd1, this, &frm1::cmd1_Click);
    OnClick(ui->cmdSalir, this, &frm1::cmdSalir_Click);
}

frm1::~frm1() = default;

// "Suma": cada texto se comprueba nada más pedirlo; el primero que no es un
// número se muestra en el mensaje y ya no se pide nada más.
void frm1::cmd1_Click()
{
    const QString texto1 = InputPrompt("Introduce el primer sumando");
    if (!IsNumericText(texto1)) {
        MessageBox("El operando [" + texto1 + "] no es numérico");
        return;
    }
    const QString texto2 = InputPrompt("Introduce el segundo sumando");
    if (!IsNumericText(texto2)) {
        MessageBox("El operando [" + texto2 + "] no es numérico");
        return;
    }
    // Se lee con el mismo separador decimal regional que aceptó la
    // comprobación, para que «2,7» valga 3 con coma decimal, y no 2.
    const Int16 sumando1 = ToInteger(texto1);
    const Int16 sumando2 = ToInteger(texto2);
    const Int16 suma = sumando1 + sumando2;
    MessageBox(NumberText(sumando1) + " + " + NumberText(sumando2) + " = " + NumberText(suma));
}

// "Salir"
void frm1::cmdSalir_Click() { EndProgram(); }

} // namespace promptadder
