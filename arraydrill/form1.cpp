// SPDX-License-Identifier: MIT
#include "form1.h"

#include "fonts.h"
#include "notas.h"
#include "runtime.h"
#include "ui_Form1.h"
#include "vectores.h"

namespace arraydrill {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    SetPointSize(*ui->N, 13.5);
    OnClick(ui->cmd1, this, &Form1::cmd1_Click);
    OnClick(ui->cmd2, this, &Form1::cmd2_Click);
    OnClick(ui->cmd3, this, &Form1::cmd3_Click);
    OnClick(ui->cmd4, this, &Form1::cmd4_Click);
    OnClick(ui->cmd5, this, &Form1::cmd5_Click);
    OnClick(ui->cmd6, this, &Form1::cmd6_Click);
    OnClick(ui->cmd7, this, &Form1::cmd7_Click);
    OnClick(ui->cmd8, this, &Form1::cmd8_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

// Común a los cuatro ejercicios sobre un vector de notas: lo llena de nuevo,
// calcula un dato, escribe las notas y después el dato tras su rótulo.
void Form1::PrintMarksAndFigure(Int16 count, const QString& label, double (*figure)(const Array<double>& notas))
{
    Array<double> notas(1, count);
    ui->pctRes->Clear();
    ReseedRandom();
    IniVectorNotas(notas);
    const double m = figure(notas);
    MuestraVectorDbl(*ui->pctRes, notas);
    ui->pctRes->Print(label + FormatPattern(m, "0.00"));
}

// "Nota mínima"
void Form1::cmd1_Click()
{
    PrintMarksAndFigure(20, "Mínima: ", [](const Array<double>& notas) { return notas[iMin(20, notas)]; });
}

// "Nota máxima"
void Form1::cmd2_Click()
{
    PrintMarksAndFigure(20, "Máxima: ", [](const Array<double>& notas) { return notas[iMax(20, notas)]; });
}

// "Suma vector"
void Form1::cmd3_Click()
{
    PrintMarksAndFigure(20, "Suma: ", [](const Array<double>& notas) { return SumaVector(20, notas); });
}

// "Media"
void Form1::cmd4_Click()
{
    PrintMarksAndFigure(10, "Media: ", [](const Array<double>& notas) { return MediaVector(10, notas); });
}

// "Copia vector"
void Form1::cmd5_Click()
{
    Array<double> origen(1, 10);
    Array<double> destino(1, 10);
    ui->pctRes->Clear();
    ReseedRandom();
    IniVectorNotas(origen);
    CopiaVector(10, origen, destino);
    ui->pctRes->Print("Vector origen:");
    MuestraVectorDbl(*ui->pctRes, origen);
    ui->pctRes->Print("Vector destino:");
    MuestraVectorDbl(*ui->pctRes, destino);
}

// "Suma vectores"
void Form1::cmd6_Click()
{
    Array<double> v1(1, 7);
    Array<double> v2(1, 7);
    Array<double> suma(1, 7);
    ui->pctRes->Clear();
    ReseedRandom();
    IniVectorNotas(v1);
    IniVectorNotas(v2);
    SumaVectores(7, v1, v2, suma);
    ui->pctRes->Print("Vector 1:");
    MuestraVectorDbl(*ui->pctRes, v1);
    ui->pctRes->Print("Vector 2:");
    MuestraVectorDbl(*ui->pctRes, v2);
    ui->pctRes->Print("Vector suma:");
    MuestraVectorDbl(*ui->pctRes, suma);
}

// "Ordena vector"
void Form1::cmd7_Click()
{
    Array<double> origen(1, 10);
    Array<double> destino(1, 10);
    ui->pctRes->Clear();
    ReseedRandom();
    IniVectorNotas(origen);
    CopiaVector(10, origen, destino);
    OrdenaVector(10, destino);
    ui->pctRes->Print("Vector origen:");
    MuestraVectorDbl(*ui->pctRes, origen);
    ui->pctRes->Print("Vector ordenado:");
    MuestraVectorDbl(*ui->pctRes, destino);
}

// "Loto ordenado": seis números distintos del 1 al 49, que se mantienen en
// orden creciente según salen. No se cambia la semilla, así que el primer
// sorteo tras arrancar se repite en cada ejecución.
void Form1::cmd8_Click()
{
    Array<Int16> loto(1, 6);
    ui->pctRes->Clear();
    Int16 n = 0;
    while (n != 6) {
        const Int16 num = Aleatorio(1, 49);
        const Int16 p = PosOrd(num, n, loto);
        if (p <= n) {
            if (loto[p] != num) { // un número repetido se descarta
                for (Int16 j = n; j >= p; --j)
                    loto[j + 1] = loto[j];
                ++n;
                loto[p] = num;
            }
        } else {
            ++n; // num ya está en la casilla n + 1
        }
    }
    MuestraVectorInt(*ui->pctRes, loto);
}

Form1::~Form1() = default;

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace arraydrill
