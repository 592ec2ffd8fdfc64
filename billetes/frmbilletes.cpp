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

// "Calcular": the amount is not checked, so a text that is not a whole
// amount within 32 bits ends the program. Every count is worked out before
// any box is written: an amount too large for the 500 € count leaves every
// box as it was.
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
