// SPDX-License-Identifier: MIT
#include "form1.h"

#include "fonts.h"
#include "listas.h"
#include "notas.h"
#include "runtime.h"
#include "ui_Form1.h"
#include "values.h"

namespace aleatorios {

Form1::Form1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    SetPointSize(*ui->N, 13.5);
    OnClick(ui->cmd1, this, &Form1::cmd1_Click);
    OnClick(ui->cmd2, this, &Form1::cmd2_Click);
    OnClick(ui->cmd3, this, &Form1::cmd3_Click);
    OnClick(ui->cmd4, this, &Form1::cmd4_Click);
    OnClick(ui->cmd5, this, &Form1::cmd5_Click);
    OnClick(ui->cmdSalir, this, &Form1::cmdSalir_Click);
}

Form1::~Form1() = default;

// "Lista notas": no cambia la semilla, así que, si es el primer botón que se
// pulsa tras arrancar, muestra las mismas notas en cada ejecución.
void Form1::cmd1_Click()
{
    Array<double> notas(1, 10);
    IniVectorNotas(notas);
    SacaVectorDbl(notas);
}

// "Lista notas aleatorias"
void Form1::cmd2_Click()
{
    Array<double> notas(1, 10);
    ReseedRandom();
    IniVectorNotas(notas);
    SacaVectorDbl(notas);
}

// "Lista dados"
void Form1::cmd3_Click()
{
    Array<Int16> dados(1, 10);
    ReseedRandom();
    IniVectorDados(dados);
    SacaVectorInt(dados);
}

// "Distribución": cuántas de 600 tiradas salieron en cada cara.
void Form1::cmd4_Click()
{
    Array<Int16> cuenta(1, 6);
    Array<Int16> tiradas(1, 600);
    ReseedRandom();
    IniVectorDados(tiradas);
    for (Int16 k = 1; k <= 600; ++k)
        ++cuenta[tiradas[k]];
    SacaVectorInt(cuenta);
}

// "Números loto": seis números distintos del 1 al 49 en el orden en que
// salen; uno que vuelve a salir se descarta. No cambia la semilla, como
// "Lista notas".
void Form1::cmd5_Click()
{
    Array<Int16> numeros(1, 6);
    Int16 n = 0;
    while (n != 6) {
        const Int16 num = Aleatorio(1, 49);
        if (PosEnVector(num, numeros, n) == 0) {
            ++n;
            numeros[n] = num;
        }
    }
    SacaVectorInt(numeros);
}

// "Salir"
void Form1::cmdSalir_Click() { EndProgram(); }

} // namespace aleatorios
