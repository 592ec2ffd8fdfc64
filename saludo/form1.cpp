// SPDX-License-Identifier: MIT
#include "form1.h"

#include "runtime.h"
#include "ui_Form1.h"

namespace saludo {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->cmdSaludo, this, &Form1::cmdSaludo_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "Salúdame": el nombre se usa tal como se escribió, espacios incluidos; si
// se cancela el cuadro de entrada, el nombre queda vacío.
void Form1::cmdSaludo_Click()
{
    const QString nombre = InputPrompt("Introduce tu nombre");
    const QString mensaje = "Hola " + nombre;
    MessageBox(mensaje);
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace saludo
