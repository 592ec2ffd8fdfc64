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

// Los ejercicios con enteros guardan todo valor en 16 bits, sumas incluidas:
// una suma que no cabe es un desbordamiento aunque el resultado final cupiera.

// "1.1": la suma de dos enteros.
void frm1::cmd1_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer sumando"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo sumando"));
    const Int16 suma = n1 + n2;
    MessageBox(NumberText(n1) + " + " + NumberText(n2) + " = " + NumberText(suma));
}

// "1.2": la superficie y el volumen de una esfera, con π escrito con las
// quince cifras de la práctica, no con el double más cercano a π.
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

// "1.3": un número y sus cinco siguientes, uno por línea.
void frm1::cmd3_Click()
{
    const Int16 n = ToInteger(InputPrompt("Introduce un número"));
    QString mensaje = "Número: " + NumberText(n);
    for (Int16 k = 1; k <= 5; ++k)
        mensaje += "\r\n" + NumberText(n + k);
    MessageBox(mensaje);
}

// "1.4": de grados Celsius a Fahrenheit. Los dos trozos alrededor de "son"
// dejan dos espacios tras "ºC".
void frm1::cmd4_Click()
{
    const double c = ToDouble(InputPrompt("Introduce grados celsius"));
    const double f = CheckFinite(9 * c / 5 + 32);
    MessageBox(NumberText(c) + " ºC " + " son " + NumberText(f) + " ºF");
}

// "1.5": la media de dos enteros, truncada hacia cero.
void frm1::cmd5_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer número"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 media = IntDiv(n1 + n2, 2);
    MessageBox("n1: " + NumberText(n1) + ". n2: " + NumberText(n2) + ". Media: " + NumberText(media));
}

// "1.6": la media de tres enteros, truncada hacia cero.
void frm1::cmd6_Click()
{
    const Int16 n1 = ToInteger(InputPrompt("Introduce el primer número"));
    const Int16 n2 = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 n3 = ToInteger(InputPrompt("Introduce el tercer número"));
    const Int16 media = IntDiv((n1 + n2) + n3, 3);
    MessageBox("n1: " + NumberText(n1) + ". n2: " + NumberText(n2) + ". n3: " + NumberText(n3) +
               ". Media: " + NumberText(media));
}

// "1.7": intercambia dos números mediante una tercera variable.
void frm1::cmd7_Click()
{
    Int16 x = ToInteger(InputPrompt("Introduce el primer número"));
    Int16 y = ToInteger(InputPrompt("Introduce el segundo número"));
    const Int16 aux = x;
    x = y;
    y = aux;
    MessageBox("x: " + NumberText(x) + ". y: " + NumberText(y));
}

// "1.8": rota tres números mediante una variable auxiliar.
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

// "1.9": una cantidad de segundos en horas, minutos y segundos.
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
