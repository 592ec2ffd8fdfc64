// SPDX-License-Identifier: MIT
#include "frmbilletes.h"

#include "desglose.h"
#include "fonts.h"
#include "runtime.h"
#include "ui_frmBilletes.h"

namespace notelist {

frmBilletes::frmBilletes(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmBilletes>())
{
    ui->setupUi(this);
    SetPointSize(*ui->Label1, 13.5);
    OnClick(ui->cmdCal, this, &frmBilletes::cmdCal_Click);
    OnClick(ui->cmdSalir, this, &frmBilletes::cmdSalir_Click);
}

frmBilletes::~frmBilletes() = default;

// "Calcular": a text that is not a number leaves the earlier list in place.
// An amount beyond 32 bits ends the program before the area is cleared; one
// too large for the 500 € count, after.
void frmBilletes::cmdCal_Click()
{
    if (!IsNumericText(ui->txtEur->text())) {
        MessageBox("El campo no contiene un valor numérico");
        return;
    }
    const Int32 euros = ToLong(ui->txtEur->text());
    ui->pctRes->Clear();
    for (const QString& linea : LineasDesglose(euros))
        ui->pctRes->Print(linea);
}

// "Salir"
void frmBilletes::cmdSalir_Click() { EndProgram(); }

} // namespace notelist
