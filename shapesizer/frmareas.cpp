// SPDX-License-Identifier: MIT
#include "frmareas.h"

#include "runtime.h"
#include "ui_frmAreas.h"
#include "values.h"

namespace shapesizer {

frmAreas::frmAreas(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmAreas>())
{
    ui->setupUi(this);
    OnClick(ui->Command1, this, &frmAreas::Command1_Click);
    OnClick(ui->cmdCalcular, this, &frmAreas::cmdCalcular_Click);
    OnClick(ui->Command3, this, &frmAreas::Command3_Click);
}

frmAreas::~frmAreas() = default;

// "Selecciona elemento": lo escrito ha de ser exactamente "1", "2" o "3";
// cualquier otra cosa, también cancelar, deja el formulario como estaba.
void frmAreas::Command1_Click()
{
    const QString elemento =
        InputPrompt("Introduce elemento:\r\n  1: Rectángulo\r\n  2: Círculo\r\n  3: Triangulo");
    if (elemento == "1") {
        ui->lblElemento->setText("Rectángulo");
        ui->lblDato1->setText("Lado 1");
        ui->lblDato2->setText("Lado 2");
        ui->lblDato2->setVisible(true);
        ui->txt2->setText("");
        ui->txt2->setVisible(true);
    } else if (elemento == "2") {
        // El círculo necesita un solo dato: la segunda caja se oculta, pero
        // conserva su texto.
        ui->lblElemento->setText("Círculo");
        ui->lblDato1->setText("Radio");
        ui->lblDato2->setVisible(false);
        ui->txt2->setVisible(false);
    } else if (elemento == "3") {
        ui->lblElemento->setText("Triángulo");
        ui->lblDato1->setText("Base");
        ui->lblDato2->setText("Altura");
        ui->lblDato2->setVisible(true);
        ui->txt2->setVisible(true);
        ui->txt2->setText("");
    } else {
        MessageBox("Elemento incorrecto: " + elemento);
        return;
    }
    ui->lblElemento->setVisible(true);
    ui->lblDato1->setVisible(true);
    ui->txt1->setVisible(true);
    ui->txt1->setText("");
    ui->lbl3->setVisible(true);
    ui->txt3->setVisible(true);
    ui->txt3->setText("");
    ui->cmdCalcular->setVisible(true);
}

// "Calcular": aplica la fórmula de la figura que nombra lblElemento. Cada dato
// se comprueba antes de convertirlo; un área fuera del rango de double es un
// error de ejecución.
void frmAreas::cmdCalcular_Click()
{
    const QString elemento = ui->lblElemento->text();
    if (elemento == "Rectángulo") {
        const bool lado1Numerico = IsNumericText(ui->txt1->text());
        const bool lado2Numerico = IsNumericText(ui->txt2->text());
        if (lado1Numerico && lado2Numerico) {
            const double lado1 = ToDouble(ui->txt1->text());
            const double lado2 = ToDouble(ui->txt2->text());
            ui->txt3->setText(NumberText(CheckFinite(lado1 * lado2)));
        } else {
            MessageBox("Los lados del rectángulo han de ser numéricos");
        }
    } else if (elemento == "Círculo") {
        if (IsNumericText(ui->txt1->text())) {
            const double radio = ToDouble(ui->txt1->text());
            // Pi con quince cifras significativas, como lo escribe el curso.
            ui->txt3->setText(NumberText(CheckFinite(3.14159265358979 * Power(radio, 2))));
        } else {
            MessageBox("El radio ha de tener valor numérico");
        }
    } else if (elemento == "Triángulo") {
        if (!IsNumericText(ui->txt1->text())) {
            MessageBox("La base ha de tener valor numérico");
        } else if (!IsNumericText(ui->txt2->text())) {
            MessageBox("La altura ha de tener valor numérico");
        } else {
            const double base = ToDouble(ui->txt1->text());
            const double altura = ToDouble(ui->txt2->text());
            ui->txt3->setText(NumberText(CheckFinite(base * altura) / 2));
        }
    }
}

// "Salir"
void frmAreas::Command3_Click() { EndProgram(); }

} // namespace shapesizer
