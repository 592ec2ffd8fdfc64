// SPDX-License-Identifier: MIT
#include "form1.h"

#include "funciones.h"
#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace routinedrill {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->cmdEj1, this, &Form1::cmdEj1_Click);
    OnClick(ui->cmdEj2, this, &Form1::cmdEj2_Click);
    OnClick(ui->cmdEj3, this, &Form1::cmdEj3_Click);
    OnClick(ui->cmdEj4, this, &Form1::cmdEj4_Click);
    OnClick(ui->cmdEj5, this, &Form1::cmdEj5_Click);
    OnClick(ui->cmdEj6, this, &Form1::cmdEj6_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "1: Invertir"
void Form1::cmdEj1_Click()
{
    ui->pctRes->Clear();
    const Int16 n = ToInteger(InputPrompt("Introduce un número positivo que no termine en 0"));
    const Int16 r = Invertido(n);
    ui->pctRes->Print(NumberText(n) + " invertido es " + NumberText(r));
}

// "2: Valor absoluto"
void Form1::cmdEj2_Click()
{
    ui->pctRes->Clear();
    const Int16 n = ToInteger(InputPrompt("Introduce un número para calcular su valor absoluto"));
    const Int16 a = ValorAbs(n);
    ui->pctRes->Print("Valor absoluto de " + NumberText(n) + " es " + NumberText(a));
}

// "3: Capicúa": un número negativo se rechaza y se vuelve a pedir, tantas
// veces como el usuario lo escriba.
void Form1::cmdEj3_Click()
{
    ui->pctRes->Clear();
    Int16 n;
    do {
        n = ToInteger(InputPrompt("Introduce un número natural y te diré si es capicúa"));
        if (n < 0)
            MessageBox(NumberText(n) + " no es natural");
    } while (n < 0);
    ui->pctRes->Print(NumberText(n) + (EsCapicua(n) ? " es capicúa" : " no es capicúa"));
}

// "4: Euros a ptas"
void Form1::cmdEj4_Click()
{
    ui->pctRes->Clear();
    const double e = ToDouble(InputPrompt("Introduce la cantidad en euros"));
    const double p = EurosAPtas(e);
    ui->pctRes->Print(NumberText(e) + " € son " + NumberText(p) + " ptas");
}

// "5: Fecha en texto": los números se muestran sin comprobar que formen una
// fecha del calendario.
void Form1::cmdEj5_Click()
{
    ui->pctRes->Clear();
    const Int16 dia = ToInteger(InputPrompt("Introduce el día"));
    const Int16 mes = ToInteger(InputPrompt("Introduce el mes"));
    const Int16 anio = ToInteger(InputPrompt("introduce el año"));
    ui->pctRes->Print(NumberText(dia) + " de " + NombreMes(mes) + " de " + NumberText(anio));
}

// "6: Fecha de hoy": el área no se borra, así que cada clic añade una línea.
void Form1::cmdEj6_Click() { ui->pctRes->Print(FechaHoy()); }

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace routinedrill
