// SPDX-License-Identifier: MIT
#include "form1.h"

#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace countloops {

// Every loop here counts with a 16-bit counter: its end and step are fixed
// before the first pass, and the step after the last pass is checked like
// any other addition, so a loop that has to step past 32767 ends the program
// with the overflow error once its last number is printed.

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    OnClick(ui->cmdEj1, this, &Form1::cmdEj1_Click);
    OnClick(ui->cmdEj2, this, &Form1::cmdEj2_Click);
    OnClick(ui->cmdEj3, this, &Form1::cmdEj3_Click);
    OnClick(ui->cmdEj4, this, &Form1::cmdEj4_Click);
    OnClick(ui->cmdEj5, this, &Form1::cmdEj5_Click);
    OnClick(ui->cmdEj6, this, &Form1::cmdEj6_Click);
    OnClick(ui->cmdEj7, this, &Form1::cmdEj7_Click);
    OnClick(ui->cmdEj8, this, &Form1::cmdEj8_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "1: Secuencia creciente": 1, 2, ... up to the typed count.
void Form1::cmdEj1_Click()
{
    const Int16 n = ToInteger(InputPrompt("Número de elementos"));
    ui->pctRes->Clear();
    for (Int16 i = 1; i <= n; ++i)
        ui->pctRes->Print(i);
}

// "2: Creciente paso dos": the even numbers up to the typed maximum.
void Form1::cmdEj2_Click()
{
    const Int16 n = ToInteger(InputPrompt("Número máximo"));
    ui->pctRes->Clear();
    for (Int16 i = 2; i <= n; i += 2)
        ui->pctRes->Print(i);
}

// "3: Decreciente paso dos": from the typed number down to 2 or 1. The only
// exercise that checks what was typed before converting it.
void Form1::cmdEj3_Click()
{
    const QString texto = InputPrompt("Número máximo");
    if (!IsNumericText(texto)) {
        MessageBox(texto + " no es un dato numérico");
        return;
    }
    const Int16 n = ToInteger(texto);
    if (n <= 0) {
        MessageBox("El número " + NumberText(n) + " no es positivo");
        return;
    }
    ui->pctRes->Clear();
    for (Int16 i = n; i >= 1; i -= 2)
        ui->pctRes->Print(i);
}

// "4: Secuencia general": from a typed start to a typed end with a typed
// step, rising or falling as the step's sign says.
void Form1::cmdEj4_Click()
{
    ui->pctRes->Clear();
    const Int16 partida = ToInteger(InputPrompt("Introduce el número de partida"));
    const Int16 tope = ToInteger(InputPrompt("Introduce el tope"));
    const Int16 paso = ToInteger(InputPrompt("Introduce el paso"));
    if (paso == 0) { // the counter would never move, and the loop never end
        MessageBox("El paso no puede ser 0");
        return;
    }
    for (Int16 i = partida; paso > 0 ? i <= tope : i >= tope; i += paso)
        ui->pctRes->Print(i);
}

// Asks for a count and then for that many numbers, printing each one, and
// ends with the sum under a "--- +" line. With skipNegatives a negative
// number is printed in brackets and left out of the sum.
void Form1::SumTypedSeries(bool skipNegatives)
{
    ui->pctRes->Clear();
    const Int16 n = ToInteger(InputPrompt("Introduce el número de elementos de la secuencia"));
    double suma = 0;
    for (Int16 i = 1; i <= n; ++i) {
        const double x = ToDouble(InputPrompt("Introduce el sumando número " + NumberText(i) + " de " + NumberText(n)));
        if (skipNegatives && x < 0) {
            ui->pctRes->Print("(" + NumberText(x) + ")");
        } else {
            ui->pctRes->Print(x);
            suma = CheckFinite(suma + x);
        }
    }
    ui->pctRes->Print("--- +");
    ui->pctRes->Print(suma);
}

// "5: Suma serie leída"
void Form1::cmdEj5_Click() { SumTypedSeries(false); }

// "6: Suma positivos leídos"
void Form1::cmdEj6_Click() { SumTypedSeries(true); }

// "7: Factorial": n! in 32 bits, which holds up to 12!.
void Form1::cmdEj7_Click()
{
    ui->pctRes->Clear();
    const Int16 n = ToInteger(InputPrompt("Introduce el número n"));
    Int32 f = 1;
    for (Int16 i = 2; i <= n; ++i)
        f *= i;
    ui->pctRes->Print(NumberText(n) + "!: ");
    ui->pctRes->Print(f);
}

// "8: Divisores": the divisors of the typed number other than 1 and itself.
// None lies above its half, which bounds the search.
void Form1::cmdEj8_Click()
{
    ui->pctRes->Clear();
    const double x = ToDouble(InputPrompt("Introduce el número natural del que obtener los divisores"));
    ui->pctRes->Print("Divisores " + NumberText(x));
    const Int32 m = ToLong(x);
    const Int16 mitad = IntDiv(m, 2);
    for (Int16 i = 2; i <= mitad; ++i)
        if (Mod(m, i) == 0)
            ui->pctRes->Print(i);
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace countloops
