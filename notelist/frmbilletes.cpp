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

// "Calcular": un texto que no es un número deja la lista anterior en su sitio.
// Una cantidad que no cabe en 32 bits termina el programa antes de borrar el
// área; una demasiado grande para la cuenta de 500 €, después.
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
