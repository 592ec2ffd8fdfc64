// SPDX-License-Identifier: MIT
#include "form1.h"

#include "cuenta.h"
#include "fonts.h"
#include "runtime.h"
#include "ui_Form1.h"

namespace bankcheck {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    SetPointSize(*ui->Label2, 13.5);
    OnClick(ui->Command1, this, &Form1::Command1_Click);
    OnClick(ui->Command2, this, &Form1::Command2_Click);
}

Form1::~Form1() = default;

// "Comprobar": la primera regla que se aplica da el único mensaje. Se comprueban
// las cuatro longitudes antes que los caracteres de ningún campo.
void Form1::Command1_Click()
{
    const QString entidad = ui->txtEnt->text();
    const QString oficina = ui->txtOfi->text();
    const QString control = ui->txtCtr->text();
    const QString cuenta = ui->txtCta->text();
    const QString malEntidad = "El código de la entidad debe tener 4 dígitos";
    const QString malOficina = "El código de la oficina debe tener 4 dígitos";
    const QString malControl = "El código de la control debe tener 2 dígitos";
    const QString malCuenta = "El número de la cuenta debe tener 10 dígitos";

    // All four lengths are checked before any characters. With entity "12a4" and office "123", the
    // office length message appears even though the entity has a letter.
    if (Length(entidad) != 4)
        MessageBox(malEntidad);
    else if (Length(oficina) != 4)
        MessageBox(malOficina);
    else if (Length(control) != 2)
        MessageBox(malControl);
    else if (Length(cuenta) != 10)
        MessageBox(malCuenta);
    else if (!Digitos(entidad))
        MessageBox(malEntidad);
    else if (!Digitos(oficina))
        MessageBox(malOficina);
    else if (!Digitos(control))
        MessageBox(malControl);
    else if (!Digitos(cuenta))
        MessageBox(malCuenta);
    else {
        // Each weight list has as many entries as the digits it weighs: 8 for entity plus office,
        // and 10 for the account number.
        const std::vector<Int16> pesos1 = {4, 8, 5, 10, 9, 7, 3, 6};
        const std::vector<Int16> pesos2 = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
        const Int16 d1 = CalDigCtrl(entidad + oficina, pesos1);
        const Int16 d2 = CalDigCtrl(cuenta, pesos2);
        // Each digit is 0 to 9 and prints as a single character, so d1 = 0 and d2 = 7 give "07".
        // That text is then compared with the control field as it was typed.
        const QString calculado = NumberText(d1) + NumberText(d2);
        // A wrong control code is answered with the two digits that were computed.
        if (control == calculado)
            MessageBox("Cuenta bancaria correcta");
        else
            MessageBox("Cuenta bancaria incorrecta: " + calculado);
    }
}

// "Salir"
void Form1::Command2_Click() { EndProgram(); }

} // namespace bankcheck
