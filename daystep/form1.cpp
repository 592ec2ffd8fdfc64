// SPDX-License-Identifier: MIT
#include "form1.h"

#include "fechas.h"
#include "runtime.h"
#include "ui_Form1.h"

namespace daystep {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->cmdSig, this, &Form1::cmdSig_Click);
    OnClick(ui->cmdBorrar, this, &Form1::cmdBorrar_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "+": los campos se comprueban y se leen con las mismas reglas regionales,
// así que un día escrito como 7,6 es el 8, no el 7. Un valor que no cabe en
// 16 bits es un error de ejecución que termina el programa.
void Form1::cmdSig_Click()
{
    const bool díaNumérico = IsNumericText(ui->txtDía->text());
    const bool mesNumérico = IsNumericText(ui->txtMes->text());
    const bool añoNumérico = IsNumericText(ui->txtAño->text());
    if (!(díaNumérico && mesNumérico && añoNumérico)) {
        MessageBox("Error: fecha no numérica");
        return;
    }
    Int16 día = ToInteger(ui->txtDía->text());
    Int16 mes = ToInteger(ui->txtMes->text());
    Int16 año = ToInteger(ui->txtAño->text());
    if (!FechaOk(día, mes, año)) {
        MessageBox("Error: fecha incorrecta");
        return;
    }
    DayStep(día, mes, año);
    ui->txtDía->setText(NumberText(día));
    ui->txtMes->setText(NumberText(mes));
    ui->txtAño->setText(NumberText(año));
}

// "Borrar": el foco se queda donde está.
void Form1::cmdBorrar_Click()
{
    ui->txtDía->setText("");
    ui->txtMes->setText("");
    ui->txtAño->setText("");
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace daystep
