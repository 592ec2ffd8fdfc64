// SPDX-License-Identifier: MIT
#include "frm1.h"

#include "runtime.h"
#include "ui_frm1.h"
#include "values.h"

namespace starterset {

frm1::frm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frm1>())
{
    ui->setupUi(this);
    OnClick(ui->cmd1, this, &frm1::cmd1_Click);
    OnClick(ui->cmd2, this, &frm1::cmd2_Click);
    OnClick(ui->cmd3, this, &frm1::cmd3_Click);
    OnClick(ui->cmd4, this, &frm1::cmd4_Click);
    OnClick(ui->cmd5, this, &frm1::cmd5_Click);
    OnClick(ui->cmd6, this, &frm1::cmd6_Click);
    OnClick(ui->cmd7, this, &frm1::cmd7_Click);
    OnClick(ui->cmd8, this, &frm1::cmd8_Click);
    OnClick(ui->cmd9, this, &frm1::cmd9_Click);
    OnClick(ui->cmdSalir, this, &frm1::cmdSalir_Click);
}

frm1::~frm1() = default;

// The whole-number exercises keep every value in 16 bits, sums included: a
// sum beyond 16 bits is an overflow even where the final result would fit.

// "1.1": the sum of two whole numbers.
void frm1::cmd1_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer sumando"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo sumando"));
    const Int16 suma = n1 + n2;
    MessageBox(NumberText(n1) + " + " + NumberText(n2) + " = " + NumberText(suma));
}

// "1.2": the surface and volume of a sphere, with π as the fifteen-digit
// value of the lab, not the double nearest to it.
void frm1::cmd2_Click()
{
    const double pi = 3.14159265358979;
    const double r = ToDouble(InputPrompt("Introduce radio (metros)"));
    const double area = CheckFinite((4 * pi) * Power(r, 2));
    const double volumen = Divide(CheckFinite((4 * pi) * Power(r, 3)), 3);
    MessageBox("radio: " + NumberText(r) + " metros\r\n" +
               "área: " + NumberText(area) + " metros cuadrados\r\n" +
               "volumen: " + NumberText(volumen) + " metros cúbicos");
}

// "1.3": a number and its five successors, one a line.
void frm1::cmd3_Click()
{
    const Int16 n = ToInteger(InputPrompt("Introduce un número"));
    QString mensaje = "Número: " + NumberText(n);
    for (Int16 k = 1; k <= 5; ++k)
        mensaje += "\r\n" + NumberText(n + k);
    MessageBox(mensaje);
}

// "1.4": degrees Celsius to Fahrenheit. The two pieces around "son" leave
// two blanks after "ºC".
void frm1::cmd4_Click()
{
    const double c = ToDouble(InputPrompt("Introduce grados celsius"));
    const double f = CheckFinite(9 * c / 5 + 32);
    MessageBox(NumberText(c) + " ºC " + " son " + NumberText(f) + " ºF");
}

// "1.5": the mean of two whole numbers, truncated toward zero.
void frm1::cmd5_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer número"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 media = IntDiv(n1 + n2, 2);
    MessageBox("n1: " + NumberText(n1) + ". n2: " + NumberText(n2) + ". Media: " + NumberText(media));
}

// "1.6": the mean of three whole numbers, truncated toward zero.
void frm1::cmd6_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer número"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 n3 = ToInteger(InputPrompt("Introduce el tercer número"));
    const Int16 media = IntDiv((n1 + n2) + n3, 3);
    MessageBox("n1: " + NumberText(n1) + ". n2: " + NumberText(n2) + ". n3: " + NumberText(n3) +
               ". Media: " + NumberText(media));
}

// "1.7": two numbers exchanged through a third variable.
void frm1::cmd7_Click()
{
    Int16 x = ToInteger(InputPrompt("Introduce el primer número"));
    Int16 y = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 aux = x;
    x = y;
    y = aux;
    MessageBox("x: " + NumberText(x) + ". y: " + NumberText(y));
}

// "1.8": three numbers rotated through a third variable.
void frm1::cmd8_Click()
{
    Int16 x = ToInteger(InputPrompt("Introduce el primer número"));
    Int16 y = ToInteger(InputPrompt("Introduce el segundo número"));
    Int16 z = ToInteger(InputPrompt("Introduce el tercer número"));
    const Int16 aux = x;
    x = y;
    y = z;
    z = aux;
    MessageBox("x: " + NumberText(x) + ". y: " + NumberText(y) + ". z: " + NumberText(z));
}

// "1.9": seconds as hours, minutes and seconds.
void frm1::cmd9_Click()
{
    const Int16 t = ToInteger(InputPrompt("Introduce cantidad total de segundos"));
    const Int16 horas = IntDiv(t, 3600);
    const Int16 resto = t - horas * 3600;
    const Int16 minutos = IntDiv(resto, 60);
    const Int16 segundos = resto - minutos * 60;
    MessageBox(NumberText(t) + " segundos son: " + NumberText(horas) + " horas, " + NumberText(minutos) +
               " minutos y " + NumberText(segundos) + " segundos.");
}

// "Salir"
void frm1::cmdSalir_Click() { EndProgram(); }

} // namespace starterset
