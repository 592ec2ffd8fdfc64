// SPDX-License-Identifier: MIT
#include "form1.h"

#include "bucles.h"
#include "fonts.h"
#include "runtime.h"
#include "ui_Form1.h"

namespace loopreview {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    SetPointSize(*ui->pctRes, 8.25);
    OnClick(ui->cmdEj1, this, &Form1::cmdEj1_Click);
    OnClick(ui->cmdEj2, this, &Form1::cmdEj2_Click);
    OnClick(ui->cmdEj6, this, &Form1::cmdEj6_Click);
    OnClick(ui->cmdEj4, this, &Form1::cmdEj4_Click);
    OnClick(ui->cmdEj5, this, &Form1::cmdEj5_Click);
    OnClick(ui->cmdEj3, this, &Form1::cmdEj3_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "1: Reducción a 1": el bucle solo llega a 1 desde un número positivo (la
// mitad de 0 es 0 y los negativos dan vueltas sin fin), así que no se aceptan
// otros.
void Form1::cmdEj1_Click()
{
    ui->pctRes->Clear();
    Int16 n = ToInteger(InputPrompt("Introduce un número natural positivo"));
    if (n < 1) {
        MessageBox(NumberText(n) + " no es un número natural positivo");
        return;
    }
    Int16 pasos = 0;
    while (n != 1) {
        ++pasos;
        ui->pctRes->Print(NumberText(n) + (Mod(n, 2) == 0 ? " \\ 2" : "* 3 + 1"));
        n = SiguienteValor(n);
    }
    ui->pctRes->Print(n);
    MessageBox("Operaciones necesitadas: " + NumberText(pasos));
}

// "2: Máximo iteraciones": a igualdad de pasos gana el número más pequeño.
void Form1::cmdEj2_Click()
{
    ui->pctRes->Clear();
    const Int16 tope = ToInteger(InputPrompt("Introduce número tope a verificar"));
    Int16 mejor = 1;
    Int16 maximo = 0;
    for (Int16 i = 2; i <= tope; ++i) {
        const Int16 pasos = PasosReduccion(i);
        if (pasos > maximo) {
            mejor = i;
            maximo = pasos;
        }
    }
    ui->pctRes->Print("De 1 a " + NumberText(tope));
    ui->pctRes->Print("El que más iteraciones requiere es el " + NumberText(mejor));
    ui->pctRes->Print("Requiere " + NumberText(maximo) + " iteraciones");
}

// "3: Copa pino"
void Form1::cmdEj6_Click()
{
    ui->pctRes->Clear();
    const Int16 m = ToInteger(InputPrompt("Dimensión del pino"));
    ui->pctRes->Print("Pino de dimensión " + NumberText(m));
    PintaPino(*ui->pctRes, m);
}

// "4: Es perfecto": un número perfecto es positivo, así que 0 no lo es aunque
// la suma de sus divisores, 0, sea igual a él.
void Form1::cmdEj4_Click()
{
    ui->pctRes->Clear();
    const Int16 n = ToInteger(InputPrompt("Introduce el número que deseas comprobar"));
    const Int16 suma = SumaDivisores(n);
    if (n > 0 && suma == n)
        ui->pctRes->Print("El " + NumberText(n) + " es perfecto");
    else
        ui->pctRes->Print("El " + NumberText(n) + " no es perfecto");
}

// "5: Perfectos"
void Form1::cmdEj5_Click()
{
    ui->pctRes->Clear();
    const Int16 tope = ToInteger(InputPrompt("Introduce el tope de números a verificar"));
    ui->pctRes->Print("Números perfectos del 1 al " + NumberText(tope) + ":");
    for (Int16 i = 1; i <= tope; ++i) {
        const Int16 suma = SumaDivisores(i);
        if (i == suma)
            ui->pctRes->Print(suma);
    }
}

// "6: Coseno"
void Form1::cmdEj3_Click()
{
    ui->pctRes->Clear();
    const double x = ToDouble(InputPrompt("Introduce el ángulo en radianes"));
    ui->pctRes->Print("Cos(" + NumberText(x) + ")= " + NumberText(Coseno(x)));
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace loopreview
