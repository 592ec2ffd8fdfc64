// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace rootfinder {

namespace Ui {
class frmEcuacion;
}

// "Resolución de una ecuación": resuelve a X² + b X + c = 0, también con
// raíces complejas. Solo aparecen los controles de resultado que necesita la
// clase de ecuación; mientras se ve un resultado, los coeficientes no se
// pueden editar.
class frmEcuacion : public QWidget {
    Q_OBJECT
public:
    explicit frmEcuacion(QWidget* parent = nullptr);
    ~frmEcuacion() override;

    // Se ejecuta una sola vez, antes de que la ventana se muestre.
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
