// SPDX-License-Identifier: MIT
#include "frmbilletes.h"

#include "desglose.h"
#include "runtime.h"
#include "ui_frmBilletes.h"

namespace billetes {

frmBilletes::frmBilletes(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmBilletes>())
{
    ui->setupUi(this);
    OnClick(ui->cmdCal, this, &frmBilletes::cmdCal_Click);
    OnClick(ui->cmdSalir, this, &frmBilletes::cmdSalir_Click);
}

frmBilletes::~frmBilletes() = default;

// "Calcular": la cantidad no se comprueba, así que un texto que no es un
// número, o uno que no cabe en 32 bits, termina el programa. Todas las cuentas
// se calculan antes de escribir en las cajas: si la cuenta de 500 € no cabe,
// las cajas se quedan como estaban.
void frmBilletes::cmdCal_Click()
{
    const Desglose desglose = Desglosa(ToLong(ui->txtEur->text()));
    const std::array<QLineEdit*, kValores.size()> cajas = {ui->txtB500, ui->txtB200, ui->txtB100, ui->txtB50,
                                                           ui->txtB20,  ui->txtB10,  ui->txtB5};
    for (std::size_t i = 0; i < cajas.size(); ++i)
        cajas[i]->setText(NumberText(desglose.billetes[i]));
    ui->txtSue->setText(NumberText(desglose.sueltos));
}

// "Salir"
void frmBilletes::cmdSalir_Click() { EndProgram(); }

} // namespace billetes
