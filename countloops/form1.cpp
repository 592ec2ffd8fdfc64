// SPDX-License-Identifier: MIT
#include "form1.h"

#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace countloops {

// Todos los bucles de aquí cuentan con un contador de 16 bits: su final y su
// paso quedan fijados antes de la primera vuelta, y el paso que sigue a la
// última vuelta se comprueba como cualquier suma, así que un bucle que tenga
// que pasar de 32767 termina el programa con el error de desbordamiento
// después de escribir su último número.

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

// "1: Secuencia creciente": 1, 2, ... hasta la cantidad escrita.
void Form1::cmdEj1_Click()
{
    const Int16 n = ToInteger(InputPrompt("Número de elementos"));
    ui->pctRes->Clear();
    for (Int16 i = 1; i <= n; ++i)
        ui->pctRes->Print(i);
}

// "2: Creciente paso dos": los pares hasta el máximo escrito.
void Form1::cmdEj2_Click()
{
    const Int16 n = ToInteger(InputPrompt("Número máximo"));
    ui->pctRes->Clear();
    for (Int16 i = 2; i <= n; i += 2)
        ui->pctRes->Print(i);
}

// "3: Decreciente paso dos": del número escrito hacia abajo, hasta 2 o 1. Es
// el único ejercicio que comprueba lo escrito antes de convertirlo.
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

// "4: Secuencia general": de un inicio a un tope con un paso, los tres
// escritos; sube o baja según el signo del paso.
void Form1::cmdEj4_Click()
{
    ui->pctRes->Clear();
    const Int16 partida = ToInteger(InputPrompt("Introduce el número de partida"));
    const Int16 tope = ToInteger(InputPrompt("Introduce el tope"));
    const Int16 paso = ToInteger(InputPrompt("Introduce el paso"));
    if (paso == 0) { // el contador no avanzaría y el bucle no acabaría nunca
        MessageBox("El paso no puede ser 0");
        return;
    }
    for (Int16 i = partida; paso > 0 ? i <= tope : i >= tope; i += paso)
        ui->pctRes->Print(i);
}

// Pide una cantidad y luego otros tantos números, escribiendo cada uno, y
// acaba con la suma bajo una línea "--- +". Con skipNegatives, un negativo se
// escribe entre paréntesis y no se suma.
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

// "7: Factorial": n! en 32 bits, donde cabe hasta 12!.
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

// "8: Divisores": los divisores del número escrito, salvo 1 y él mismo.
// Ninguno pasa de su mitad, y eso limita la búsqueda.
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
