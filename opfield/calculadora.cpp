// SPDX-License-Identifier: MIT
#include "calculadora.h"

#include "runtime.h"
#include "ui_Calculadora.h"
#include "values.h"

namespace opfield {

Calculadora::Calculadora(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Calculadora>())
{
    ui->setupUi(this);
    OnClick(ui->cmdCalcular, this, &Calculadora::cmdCalcular_Click);
    OnClick(ui->Command1, this, &Calculadora::Command1_Click);
    OnClick(ui->cmdSalir, this, &Calculadora::cmdSalir_Click);
}

Calculadora::~Calculadora() = default;

// "Calcular": se comprueban los dos operandos y se leen con las mismas reglas
// regionales que los comprobaron, así que «2,5» vale 2,5. "+", "-" y "*"
// operan con los números tal cual; "/" y "%", con ellos redondeados a enteros.
// El operador es todo el texto de su caja, espacios incluidos. Cuando sale un
// mensaje, el último resultado se queda en su sitio.
void Calculadora::cmdCalcular_Click()
{
    const bool ope1Numerico = IsNumericText(ui->txtOpe1->text());
    const bool ope2Numerico = IsNumericText(ui->txtOpe2->text());
    if (!(ope1Numerico && ope2Numerico)) {
        MessageBox("Los operandos no son numéricos");
        return;
    }
    const QString operacion = ui->txtOperacion->text();
    if (operacion == "+" || operacion == "-" || operacion == "*") {
        const double ope1 = ToDouble(ui->txtOpe1->text());
        const double ope2 = ToDouble(ui->txtOpe2->text());
        const double res = operacion == "+" ? ope1 + ope2 : operacion == "-" ? ope1 - ope2 : ope1 * ope2;
        ui->txtRes->setText(NumberText(CheckFinite(res)));
    } else if (operacion == "/" || operacion == "%") {
        // Aquí, un operando que no cabe en 32 bits es un error de ejecución.
        const Int32 divisor = ToLong(ui->txtOpe2->text());
        if (divisor == 0) {
            MessageBox("División por cero");
            return;
        }
        const Int32 dividendo = ToLong(ui->txtOpe1->text());
        const Int32 res = operacion == "/" ? IntDiv(dividendo, divisor) : Mod(dividendo, divisor);
        ui->txtRes->setText(NumberText(res));
    } else {
        MessageBox("Operación desconocida: " + operacion + "." + "Operaciones válidas: +, -, *, / y %");
    }
}

// "Borrar"
void Calculadora::Command1_Click()
{
    ui->txtOpe1->setText("");
    ui->txtOperacion->setText("");
    ui->txtOpe2->setText("");
    ui->txtRes->setText("");
}

// "Salir"
void Calculadora::cmdSalir_Click() { EndProgram(); }

} // namespace opfield
