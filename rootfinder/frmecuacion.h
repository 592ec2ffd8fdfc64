// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace rootfinder {

namespace Ui {
class frmEcuacion;
}

// "Resolución de una ecuación": solves a X² + b X + c = 0, complex roots
// included. The result controls appear only as far as the kind of equation
// needs them; while a result is shown the coefficients cannot be edited.
class frmEcuacion : public QWidget {
    Q_OBJECT
public:
    explicit frmEcuacion(QWidget* parent = nullptr);
    ~frmEcuacion() override;

    // Run once before the window is first shown.
    void Form_Load();

private:
    void cmdCalcular_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();

    void OcultarResultados();
    void BloquearCoeficientes();
    void LimpiarCoeficientes();
    void MostrarUnaRaiz();
    void MostrarDosRaices();
    void MostrarRaicesComplejas();

    std::unique_ptr<Ui::frmEcuacion> ui;
};

} // namespace rootfinder
