// SPDX-License-Identifier: MIT
#include "form1.h"

#include "dni.h"
#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace idletter {

namespace {

// La letra del resto r es la que está en la posición r + 1.
const QString kLetras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->Command2, this, &Form1::Command2_Click);
    OnClick(ui->Command1, this, &Form1::Command1_Click);
}

Form1::~Form1() = default;

// "Verificar": la primera regla que se aplica da el único mensaje. La caja admite
// como mucho 8 caracteres, así que solo queda detectar un número corto.
void Form1::Command2_Click()
{
    const QString dni = ui->txtDni->text();
    if (Length(dni) < 8) {
        MessageBox("El número de DNI debe tener 8 dígitos");
        return;
    }
    if (!Digitos(dni)) {
        MessageBox("Caracteres extraños en el DNI");
        return;
    }
    // Son ocho dígitos: LeadingValue los lee todos, y caben en 32 bits.
    const Int32 numero = ToLong(LeadingValue(dni));
    const QString letra = Substring(kLetras, Mod(numero, 23) + 1, 1);
    if (ToUpper(ui->txtLetra->text()) != letra)
        MessageBox("Letra incorrecta. Debería ser: " + letra);
    else
        MessageBox("Letra correcta: " + letra);
}

// "Salir"
void Form1::Command1_Click() { EndProgram(); }

} // namespace idletter
