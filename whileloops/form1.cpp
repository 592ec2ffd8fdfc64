// SPDX-License-Identifier: MIT
#include "form1.h"

#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace whileloops {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->cmdEj1, this, &Form1::cmdEj1_Click);
    OnClick(ui->cmdEj2, this, &Form1::cmdEj2_Click);
    OnClick(ui->cmdEj3, this, &Form1::cmdEj3_Click);
    OnClick(ui->cmdEj4, this, &Form1::cmdEj4_Click);
    OnClick(ui->cmdEj5, this, &Form1::cmdEj5_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "1: Primo": busca el primer divisor desde 2 hacia arriba. Como mucho se
// encuentra en el propio n, y entonces n es primo.
void Form1::cmdEj1_Click()
{
    ui->pctRes->Clear();
    const QString texto = InputPrompt("Introduce un número natural positivo");
    if (!IsNumericText(texto)) {
        MessageBox(texto + " no es numérico");
        return;
    }
    const Int16 n = ToInteger(texto);
    if (n <= 0) {
        MessageBox(NumberText(n) + " no es positivo");
        return;
    }
    if (n == 1) {
        ui->pctRes->Print("El número " + NumberText(n) + " no es primo");
        return;
    }
    Int16 d = 2;
    while (Mod(n, d) != 0)
        ++d;
    if (d == n) {
        ui->pctRes->Print("El número " + NumberText(n) + " es primo");
    } else {
        ui->pctRes->Print("El número " + NumberText(n) + " no es primo");
        ui->pctRes->Print("Primer divisor encontrado: " + NumberText(d));
    }
}

// "2: Cuadrado": el cuadrado de cada número escrito, hasta un 0.
void Form1::cmdEj2_Click()
{
    ui->pctRes->Clear();
    Int32 n;
    do {
        n = ToLong(InputPrompt("Introduce un número (0 para terminar)"));
        if (n != 0)
            ui->pctRes->Print(NumberText(n) + " * " + NumberText(n) + " = " + NumberText(n * n));
    } while (n != 0);
}

// "3: Suma pares": suma los pares positivos escritos hasta un 0; los impares
// y los negativos no cuentan.
void Form1::cmdEj3_Click()
{
    ui->pctRes->Clear();
    Int16 suma = 0;
    Int16 n;
    do {
        n = ToInteger(InputPrompt("Introduce un número natural (0 para terminar)"));
        if (Mod(n, 2) == 0 && n > 0) {
            suma += n;
            ui->pctRes->Print("+ " + NumberText(n));
        }
    } while (n != 0);
    ui->pctRes->Print("=\r\n" + NumberText(suma));
}

// "4: Tabla multiplicar": la tabla de cada número escrito sustituye a la
// anterior; el 0 final deja la última tabla en su sitio.
void Form1::cmdEj4_Click()
{
    Int16 n;
    do {
        n = ToInteger(InputPrompt("¿La tabla de qué número natural (0 para terminar)?"));
        if (n != 0) {
            ui->pctRes->Clear();
            for (Int16 i = 1; i <= 9; ++i)
                ui->pctRes->Print(NumberText(n) + " x " + NumberText(i) + " = " + NumberText(n * i));
        }
    } while (n != 0);
}

// "5: Número dígitos": cuenta las potencias de diez hasta el número, lo que da
// las cifras de su parte entera; todo lo menor que 10 tiene una.
void Form1::cmdEj5_Click()
{
    ui->pctRes->Clear();
    const double x = ToDouble(InputPrompt("Introduce un número natural"));
    Int16 k = 1;
    while (Power(10, double(k)) <= x)
        ++k;
    ui->pctRes->Print("El número " + NumberText(x) + " tiene " + NumberText(k) + " dígitos");
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace whileloops
