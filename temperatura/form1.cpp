// SPDX-License-Identifier: MIT
#include "form1.h"

#include "fonts.h"
#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace temperatura {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    SetPointSize(*ui->cmdC2F, 9.75);
    SetPointSize(*ui->cmdF2C, 9.75);
    OnClick(ui->cmdC2F, this, &Form1::cmdC2F_Click);
    OnClick(ui->cmdF2C, this, &Form1::cmdF2C_Click);
    OnClick(ui->Command3, this, &Form1::Command3_Click);
}

Form1::~Form1() = default;

// ">": una caja vacía, un texto que no es un número o una temperatura fuera
// del rango de double son errores de ejecución. La caja Celsius no se toca.
void Form1::cmdC2F_Click()
{
    const double c = ToDouble(ui->txtC->text());
    const double f = CheckFinite(32 + ((c * 9) / 5));
    ui->txtF->setText(NumberText(f));
}

// "<": lo mismo, en sentido contrario.
void Form1::cmdF2C_Click()
{
    const double f = ToDouble(ui->txtF->text());
    const double c = CheckFinite((5 * (f - 32)) / 9);
    ui->txtC->setText(NumberText(c));
}

// "Salir"
void Form1::Command3_Click() { EndProgram(); }

} // namespace temperatura
