// SPDX-License-Identifier: MIT
#include "frmecuacion.h"

#include "ecuacion.h"
#include "fonts.h"
#include "runtime.h"
#include "ui_frmEcuacion.h"
#include "values.h"

namespace rootfinder {

// The constructor builds the Designer layout, sets the point sizes and connects the three buttons.
// Hiding the results and locking the result boxes are left to Form_Load.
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

void frmEcuacion::Form_Load()
{
    // Every result control starts hidden, so only a successful cmdCalcular_Click reveals any of
    // them.
    OcultarResultados();
    // The result boxes are read-only for the whole run, since no method unlocks them; Borrar only
    // unlocks txtA, txtB and txtC.
    ui->txtSol1->setReadOnly(true);
    ui->txtSol2->setReadOnly(true);
    ui->txtIma1->setReadOnly(true);
    ui->txtIma2->setReadOnly(true);
}

// "Calcular"
void frmEcuacion::cmdCalcular_Click()
{
    // One check covers all three texts. If any of them fails, nothing is read and no control
    // changes, so the coefficients stay editable with what was typed.
    if (!IsNumericText(ui->txtA->text()) || !IsNumericText(ui->txtB->text()) || !IsNumericText(ui->txtC->text())) {
        MessageBox("Error: Coeficientes no numéricos");
        return;
    }
    // Se leen con las mismas reglas regionales que la comprobación, para que
    // 1,5 sea uno y medio con coma decimal.
    const double a = ToDouble(ui->txtA->text());
    const double b = ToDouble(ui->txtB->text());
    const double c = ToDouble(ui->txtC->text());

    // The zero starting values are never shown, because each case below displays only the values
    // that its tipo writes.
    double sol1 = 0, sol2 = 0, ima1 = 0, ima2 = 0;
    Int16 tipo = 0;
    ResolverEcuacion(a, b, c, sol1, sol2, ima1, ima2, tipo);

    switch (tipo.value()) {
    case 1:
        // The "0.00" pattern rounds to two decimals: √3/2 shows as 0,87 under a decimal comma.
        ui->txtSol1->setText(FormatPattern(sol1, "0.00"));
        ui->txtSol2->setText(FormatPattern(sol2, "0.00"));
        MostrarDosRaices();
        break;
    case 2:
        ui->txtSol1->setText(FormatPattern(sol1, "0.00"));
        ui->txtSol2->setText(FormatPattern(sol2, "0.00"));
        ui->txtIma1->setText(FormatPattern(ima1, "0.00"));
        ui->txtIma2->setText(FormatPattern(ima2, "0.00"));
        MostrarRaicesComplejas();
        break;
    case 3:
        ui->txtSol1->setText(FormatPattern(sol1, "0.00"));
        MostrarUnaRaiz();
        break;
    // When a and b are both zero, only a message appears. The coefficients stay editable, because
    // no Mostrar method ran to lock them.
    case 4:
        MessageBox("Error: No es una ecuación");
        break;
    }
}

// "Borrar": las cajas de resultado ocultas conservan sus textos hasta el
// siguiente resultado.
void frmEcuacion::cmdBorrar_Click()
{
    // This returns the form to the entry state: all results hidden and the coefficients empty and
    // editable.
    OcultarResultados();
    LimpiarCoeficientes();
}

// "Salir"
void frmEcuacion::cmdSalir_Click() { EndProgram(); }

// It hides all ten result controls, captions and the "+" labels included, whatever kind of result
// was shown before.
void frmEcuacion::OcultarResultados()
{
    ui->lblSol1->setVisible(false);
    ui->lblSol2->setVisible(false);
    ui->txtSol1->setVisible(false);
    ui->txtSol2->setVisible(false);
    ui->lblMas1->setVisible(false);
    ui->lblMas2->setVisible(false);
    ui->txtIma1->setVisible(false);
    ui->txtIma2->setVisible(false);
    ui->lblIma1->setVisible(false);
    ui->lblIma2->setVisible(false);
}

// De solo lectura, no desactivados: los coeficientes aún se pueden
// seleccionar y copiar.
void frmEcuacion::BloquearCoeficientes()
{
    ui->txtA->setReadOnly(true);
    ui->txtB->setReadOnly(true);
    ui->txtC->setReadOnly(true);
}

void frmEcuacion::LimpiarCoeficientes()
{
    // Only the coefficient boxes are touched here; the result boxes keep their read-only state and
    // their texts.
    ui->txtA->setReadOnly(false);
    ui->txtB->setReadOnly(false);
    ui->txtC->setReadOnly(false);
    ui->txtA->setText("");
    ui->txtB->setText("");
    ui->txtC->setText("");
}

void frmEcuacion::MostrarUnaRaiz()
{
    // Locking the coefficients keeps the shown root in step with the coefficient texts until
    // Borrar unlocks them.
    BloquearCoeficientes();
    // The caption is written on each call because lblSol1 reads "Raíz 1:" when two roots show and
    // "Raíz:" when one does.
    ui->lblSol1->setText("Raíz:");
    ui->lblSol1->setVisible(true);
    ui->txtSol1->setVisible(true);
}

void frmEcuacion::MostrarDosRaices()
{
    BloquearCoeficientes();
    ui->lblSol1->setText("Raíz 1:");
    ui->lblSol1->setVisible(true);
    ui->txtSol1->setVisible(true);
    ui->lblSol2->setText("Raíz 2:");
    ui->lblSol2->setVisible(true);
    ui->txtSol2->setVisible(true);
}

// Cada parte imaginaria sale tras un "+" con su propio signo: -1,00 + -2,00 i.
void frmEcuacion::MostrarRaicesComplejas()
{
    // This reuses the two-root layout, which also sets the captions and locks the coefficients,
    // and then adds the imaginary parts.
    MostrarDosRaices();
    ui->lblMas1->setVisible(true);
    ui->lblMas2->setVisible(true);
    ui->txtIma1->setVisible(true);
    ui->txtIma2->setVisible(true);
    ui->lblIma1->setVisible(true);
    ui->lblIma2->setVisible(true);
}

} // namespace rootfinder
