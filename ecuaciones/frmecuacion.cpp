// SPDX-License-Identifier: MIT
#include "frmecuacion.h"

#include "fonts.h"
#include "runtime.h"
#include "ui_frmEcuacion.h"
#include "values.h"

namespace ecuaciones {

frmEcuacion::frmEcuacion(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmEcuacion>())
{
    ui->setupUi(this);
    // Tamaños no enteros, que Designer no puede guardar: el exponente y los
    // botones.
    SetPointSize(*ui->Label2, 8.25);
    for (QWidget* button : {ui->cmdCalcular, ui->cmdBorrar, ui->cmdSalir})
        SetPointSize(*button, 9.75);
    OnClick(ui->cmdCalcular, this, &frmEcuacion::cmdCalcular_Click);
    OnClick(ui->cmdBorrar, this, &frmEcuacion::cmdBorrar_Click);
    OnClick(ui->cmdSalir, this, &frmEcuacion::cmdSalir_Click);
}

frmEcuacion::~frmEcuacion() = default;

// "Calcular": las raíces con todas sus cifras significativas.
void frmEcuacion::cmdCalcular_Click()
{
    if (!IsNumericText(ui->txtA->text()) || !IsNumericText(ui->txtB->text()) || !IsNumericText(ui->txtC->text())) {
        MessageBox("Error: Coeficientes no numéricos");
        return;
    }
    // Se leen con las mismas reglas regionales que la comprobación, para que
    // 1,5 sea uno y medio con coma decimal.
    const double a = ToDouble(ui->txtA->text());
    const double b = ToDouble(ui->txtB->text());
    const double c = ToDouble(ui->txtC->text());
    ui->txtA->setEnabled(false);
    ui->txtB->setEnabled(false);
    ui->txtC->setEnabled(false);

    if (a != 0) {
        // Si 4a es finito, también lo es 2a.
        const double d = CheckFinite(Power(b, 2) - CheckFinite(CheckFinite(4 * a) * c));
        if (d >= 0) {
            ui->txtSol1->setText(NumberText(Divide(-b + SquareRoot(d), 2 * a)));
            ui->txtSol2->setText(NumberText(Divide(-b - SquareRoot(d), 2 * a)));
            ui->lblSol1->setText("Raíz 1:");
            ui->lblSol1->setVisible(true);
            ui->txtSol1->setVisible(true);
            ui->lblSol2->setText("Raíz 2:");
            ui->lblSol2->setVisible(true);
            ui->txtSol2->setVisible(true);
        } else {
            MessageBox("Sólo hay soluciones imaginarias");
        }
    } else if (b != 0) {
        const double raiz = Divide(-c, b);
        ui->txtSol1->setText(NumberText(raiz));
        ui->lblSol1->setText("Raíz:");
        ui->lblSol1->setVisible(true);
        ui->txtSol1->setVisible(true);
    } else {
        MessageBox("Error: No es una ecuación");
    }
}

// "Borrar": los resultados ocultos conservan sus textos, y lblSol1 el rótulo
// que le dio el último cálculo, hasta el siguiente resultado.
void frmEcuacion::cmdBorrar_Click()
{
    ui->lblSol1->setVisible(false);
    ui->lblSol2->setVisible(false);
    ui->txtSol1->setVisible(false);
    ui->txtSol2->setVisible(false);
    ui->txtA->setEnabled(true);
    ui->txtB->setEnabled(true);
    ui->txtC->setEnabled(true);
    ui->txtA->setText("");
    ui->txtB->setText("");
    ui->txtC->setText("");
}

// "Salir"
void frmEcuacion::cmdSalir_Click() { EndProgram(); }

} // namespace ecuaciones
