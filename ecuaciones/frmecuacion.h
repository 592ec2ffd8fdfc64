// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace ecuaciones {

namespace Ui {
class frmEcuacion;
}

// "Resolución de una ecuación": solves a X² + b X + c = 0 when its roots are
// real. Once the coefficients pass the check they stay disabled until
// "Borrar", whatever the answer.
class frmEcuacion : public QWidget {
    Q_OBJECT
public:
    explicit frmEcuacion(QWidget* parent = nullptr);
    ~frmEcuacion() override;

private:
    void cmdCalcular_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frmEcuacion> ui;
};

} // namespace ecuaciones
